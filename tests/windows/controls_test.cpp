/*
 * Tests the ready-made controls under a live UI root: text buttons, labels, the feedback button
 * and the version text. Show spawns a node from JSON and lets a frame pass before the test touches
 * it; after that the tests act through taps, view models and settings, and read back what the
 * control shows or sends.
 */
#include "core/messages/message_broker.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "windows/controls/text_views.h"
#include "windows/controls/view_models.h"
#include "windows/windows_test.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace windows {
namespace {

class Controls : public WindowsTest {
 protected:
  Controls() { Start(); }

  Node& Show(const std::string& json) {
    Node& node = Spawn(json, &Root());
    Frames();
    return node;
  }
};

TEST_F(Controls, APressIsAnnouncedBeforeItActsAndOneUnlockUndoesAllLocks) {
  auto& button = Show(R"({"template": "kit/TextButton"})").RequireComponent<TextButtonView>();
  std::vector<std::string> heard;
  Get<core::IMessageBrokerService>().Receive<core::MessageActionButton>().Subscribe(
      button.Disposable(), [&](const auto& message) { heard.emplace_back(message.Placement()); });
  button.OnClickExecute().Subscribe(button.Disposable(), [&] { heard.emplace_back("execute"); });

  // The lock does not count its calls: the single Unlock below undoes both.
  Get<ITouchLocker>().Lock();
  Get<ITouchLocker>().Lock();
  Tap(button.GetNode());
  EXPECT_THAT(heard, IsEmpty());
  Get<ITouchLocker>().Unlock();
  Tap(button.GetNode());
  EXPECT_THAT(heard, ElementsAre("TextButtonView", "execute"));
}

TEST_F(Controls, AButtonFollowsItsViewModelsUntilEitherEnds) {
  const char* json = R"({"template": "kit/TextButton",
      "components": {"CanvasGroup": {}, "ButtonInteractableBehaviorFade": {"_canvasGroup": "."}}})";
  Node& node = Show(json);
  auto& view = node.RequireComponent<TextButtonView>();
  auto button = std::make_unique<ButtonViewModel>();
  TextViewModel text;
  int clicks = 0;
  button->OnClickExecute().Subscribe(view.Disposable(), [&] { ++clicks; });
  Binder::Bind(view, *button);
  Binder::Bind(view, text);
  // A fresh ButtonViewModel is not active, and binding applies that to the node at once.
  EXPECT_FALSE(node.IsActive());

  button->SetButtonActive(true);
  button->SetButtonSprite(Engine().Content().LoadSprite("ui/button_red"));
  // A null sprite and a reset text both leave the view as it was, so button_red and "Buy" are
  // still expected below.
  button->SetButtonSprite(nullptr);
  text.Text.Set("Buy");
  text.Reset();
  Tap(node);
  button->SetInteractable(false);
  Tap(node);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view.CurrentText(), "Buy");
  EXPECT_EQ(node.RequireComponent<Image>().GetSprite()->name, "button_red");
  EXPECT_EQ(node.RequireComponent<CanvasGroup>().Alpha(), 0.5f);

  // The two bindings end from opposite sides: the button's view model dies before the view, and
  // the view dies before the text model. The tap in between must not reach the dead model, and the
  // text must keep no observer.
  button->SetInteractable(true);
  button.reset();
  Tap(node);
  node.Destroy();
  Frames();
  EXPECT_FALSE(text.Text.HasObservers());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Controls, AnIconOnlyLabelShowsItsFirstArgument) {
  auto& view =
      Show(R"({"template": "kit/Label", "components": {"TextView": {"_text": ".", "_takeOnlyIcon": true}}})")
          .RequireComponent<TextView>();
  view.SetText("35", true, {"icon", "other"});
  // The icon came from the first argument. A later text without arguments does not replace it.
  view.SetText("70");
  EXPECT_EQ(view.CurrentText(), "icon");
}

TEST_F(Controls, FeedbackNeedsAnAddressAndEscapesItsSubject) {
  // No address is set yet, so the button hides itself.
  EXPECT_FALSE(Show(R"({"template": "kit/FeedbackButton"})").IsActive());

  Get<AppSettings>().feedbackAddress = "team@example.com";
  Get<AppSettings>().version = "1.2+a&b";
  const Node& button = Show(R"({"template": "kit/FeedbackButton"})");
  Tap(button);
  // On iOS the system's name joins the subject. In both links the version's + and & are escaped,
  // as a bare & would begin the next field of the mailto link.
  ports.device.system = OperatingSystem::IOS;
  Tap(button);
  const std::string start = "mailto:team@example.com?subject=Trinket%20Trail%20Feedback%20v.%201.2%2Ba%26b";
  EXPECT_THAT(ports.device.openedUrls, ElementsAre(start + "&body=", start + "%20IOS&body="));
  EXPECT_THAT(ShownTexts(Show(R"({"template": "kit/AppVersion"})")), ElementsAre("v. 1.2+a&b"));
}

}  // namespace
}  // namespace windows
