/*
 * Lets the player write to the feedback address and shows the app's version. A press of the button
 * builds a `mailto:` link from the app settings and hands it to the device to open. The subject
 * carries product, version and, on iOS, the platform.
 */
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
std::string MyEscapeURL(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    // `std::isalnum` is undefined for negative values, which a plain `char` can have for bytes
    // above 127.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || std::string_view("-_.*").find(letter) != std::string_view::npos)
      escaped += letter;
    else
      escaped += fmt::format("%{:02X}", byte);
  }
  return escaped;
}

class MailClientOpener {
 public:
  MailClientOpener(const AppSettings& settings, IDevice& device) : _settings(settings), _device(device) {}

  void OpenMailClient() const {
    // Product "Game" in version "1.2" gives "Game Feedback v. 1.2 IOS" on iOS and "Game Feedback
    // v. 1.2" elsewhere.
    OpenMailClientWith(fmt::format("{} Feedback v. {}{}", _settings.productName, _settings.version,
                                   _device.System() == OperatingSystem::IOS ? " IOS" : ""),
                       "");
  }

 private:
  void OpenMailClientWith(std::string_view subject, std::string_view body) const {
    _device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", _settings.feedbackAddress,
                                MyEscapeURL(subject), MyEscapeURL(body)));
  }

  // References suffice, since the opener is a temporary that lives for a single call.
  const AppSettings& _settings;
  IDevice& _device;
};

}  // namespace

void FeedbackButton::OnInitHook() {
  if (Resolve<AppSettings>().feedbackAddress.empty()) GetNode().SetActive(false);
}

void FeedbackButton::Execute() {
  MailClientOpener(Resolve<AppSettings>(), Resolve<IDevice>()).OpenMailClient();
}

void AppVersionTextView::Describe(Settings& setting) { setting("_text", _text); }

void AppVersionTextView::OnInit() { _text->SetText("v. " + Resolve<AppSettings>().version); }

}  // namespace windows
