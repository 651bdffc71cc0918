#include "windows/controls/feedback.h"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>

#include "engine/app_settings.h"
#include "engine/ports/device.h"
#include "engine/scene/settings.h"
#include "engine/ui/text.h"

using namespace engine;

namespace windows {
namespace {

/// A space becomes "%20": mail programs take "+" literally.
std::string EscapeForUrl(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || std::string_view("-_.*").find(letter) != std::string_view::npos)
      escaped += letter;
    else
      escaped += fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace

void FeedbackButton::OnInitHook() {
  if (Resolve<AppSettings>().feedbackAddress.empty()) GetNode().SetActive(false);
}

void FeedbackButton::Execute() {
  const auto& settings = Resolve<AppSettings>();
  auto& device = Resolve<IDevice>();
  const std::string subject = fmt::format("{} Feedback v. {}{}", settings.productName, settings.version,
                                          device.System() == OperatingSystem::IOS ? " IOS" : "");
  device.OpenUrl(fmt::format("mailto:{}?subject={}&body=", settings.feedbackAddress, EscapeForUrl(subject)));
}

void AppVersionTextView::Describe(Settings& setting) { setting("_text", _text); }

void AppVersionTextView::OnInit() { _text->SetText("v. " + Resolve<AppSettings>().version); }

}  // namespace windows
