/*
 * Tests the window service from request to last event: opening, replacing, stacking, closing and
 * forced closing, also when hooks fail or the scene goes. The test windows write their hooks into
 * a Journal and Follow writes the service's events into the same list, so one sequence shows how
 * hooks, events and the touch lock interleave. Notes hands the list over and empties it, so a
 * check sees what happened since the call before. SettleWindows stands between a request and the
 * checks that need its animations finished.
 */
#include <fmt/format.h>

#include "core/messages/message_broker.h"
#include "engine/ui/image.h"
#include "windows/windows_test.h"

using namespace engine;
using namespace runtime;
using namespace support;
using namespace testing;

namespace windows {
namespace {

// Bound as one value in the project container, so the windows and the fixture write to the same
// list.
struct Journal {
  std::vector<std::string> lines;
};

/// Writes its hooks into the journal.
template <class Base>
class Noted : public Base {
 protected:
  void Note(std::string_view hook) {
    // Base is a template parameter, so its members are reached through this->, and Resolve needs
    // the template keyword to parse.
    this->template Resolve<Journal>().lines.push_back(fmt::format("{}.{}", this->ClassName(), hook));
  }

 private:
  void OnOpenAnimFinished() override { Note("AnimFinished"); }
  void OnOpenAnimFinishedAndTouchUnlocked() override { Note("Unlocked"); }
  void OnBeginClosing() override {
    Note("BeginClosing");
    // The tutorial base runs its end hook from here, so leaving out this call would lose the "end"
    // that follows "Guided.BeginClosing".
    Base::OnBeginClosing();
  }
  void OnClosed() override { Note("Closed"); }
};

// OnOpening is overridden here and not in Noted because Guided's takes a payload and has another
// signature.
class A : public Noted<Window> {
  void OnOpening() override { Note("Opening"); }
};
// Windows are opened by type, so each needs a class of its own; AddWindow derives the template
// from the class name and sets the animation.
class B : public A {};
class Instant : public A {};
class Fading : public A {};
class Sliding : public A {};
// The fixture does not pass this class to AddWindow, so it has neither a component nor a template.
class Missing : public Window {};
class Broken : public Window {
  void OnOpening() override { throw std::runtime_error("broken"); }
};
class Clumsy : public Window {
  void OnOpenAnimFinished() override { throw std::runtime_error("clumsy"); }
  void OnBeginClosing() override { throw std::runtime_error("clumsy"); }
};
class Guided : public Noted<PayloadedWindowWithTutorial<ITutorialPayloadForWindow, Guided>> {
  void OnOpening(const ITutorialPayloadForWindow&) override { Note("Opening"); }
};

class WindowStack : public WindowsTest {
 protected:
  WindowStack() {
    AddWindow<A>();
    AddWindow<B>();
    AddWindow<Broken>();
    AddWindow<Clumsy>();
    AddWindow<Guided>();
    AddWindow<Instant>("None");
    AddWindow<Fading>("Fade");
    AddWindow<Sliding>("TranslateFromLeft");
    Project().BindValue(Journal());
    Start();
    // The window service exists once Start has installed it, so the subscriptions have to come
    // after.
    Follow(Windows().WindowOpened(), "opened");
    Follow(Windows().WindowOpeningFinished(), "ready");
    Follow(Windows().WindowBeginClosing(), "closing");
    Follow(Windows().WindowClosingFinished(), "closed");
  }

  template <class TWindow>
  void AddWindow(std::string_view animation = "FadeAndScale") {
    // The type's name serves as component, template and node name, which is why Drawn can be
    // compared with class names.
    const std::string name(TypeId::Of<TWindow>().Name());
    Engine().Components().Add<TWindow>();
    content.AddTemplate(name, fmt::format(R"({{"name": "{0}", "template": "kit/Window",
        "components": {{"{0}": {{"_closeButton": "Close", "_animationId": "{1}"}}}}}})",
                                          name, animation));
  }

  // Marks an event with " locked" if touches are locked at that moment and, for "closed", with "
  // idle" if no window is open or opening any more, as in "closed B idle".
  void Follow(const IWindowsService::Event& event, std::string what) {
    event.Subscribe(Project().Tasks(), [this, what](const runtime::Ref<BaseWindow>& window) {
      Note(fmt::format("{} {}{}{}", what, window->ClassName(), IsLocked() ? " locked" : "",
                       what == "closed" && Windows().AllClosedAndNotOpening() ? " idle" : ""));
    });
  }
  void Note(std::string line) { Get<Journal>().lines.push_back(std::move(line)); }
  std::vector<std::string> Notes() { return std::exchange(Get<Journal>().lines, {}); }

  // Drops its notes at the end, so that a test's journal begins after its set-up.
  template <class TWindow>
  void Push() {
    Windows().OpenInHigherLayer<TWindow>();
    SettleWindows(*this);
    Notes();
  }

  /// The nodes of the stack, back to front.
  std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const Node* node : Root().Find("WindowsFactory")->Children()) names.push_back(node->Name());
    return names;
  }

  void ExpectNothingLeft() {
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_TRUE(Windows().AllClosedAndNotOpening());
    EXPECT_FALSE(IsLocked());
  }
};

TEST_F(WindowStack, AWindowOpensIsReplacedAndClosesInOrder) {
  Windows().OpenInCurrentLayer<A>();
  EXPECT_THAT(Notes(), ElementsAre("A.Opening", "opened A locked"));
  SettleWindows(*this);
  EXPECT_THAT(Notes(), ElementsAre("A.AnimFinished", "ready A", "A.Unlocked"));
  // Checked again after the replacement: the darken node has to be kept, not destroyed and made
  // anew.
  const runtime::Ref<Node> darken = Root().Find("Darken");

  Windows().OpenInCurrentLayer<B>();
  // A replacement first closes the old window. B's hooks come later, and until then there is no
  // topmost window.
  EXPECT_THAT(Notes(), ElementsAre("closing A locked", "A.BeginClosing"));
  EXPECT_EQ(Windows().TopmostWindow(), nullptr);
  SettleWindows(*this);
  // B opens before A reports closed, so that event carries no " idle": the stack does not count as
  // empty in the middle of a replacement.
  EXPECT_THAT(Notes(), ElementsAre("B.Opening", "opened B locked", "closed A locked", "A.Closed",
                                   "B.AnimFinished", "ready B", "B.Unlocked"));
  EXPECT_THAT(Drawn(), ElementsAre("Darken", "B"));
  EXPECT_TRUE(darken);

  Windows().CloseTopmostWindow([this] { Note("callback"); });
  SettleWindows(*this);
  EXPECT_THAT(Notes(),
              ElementsAre("closing B locked", "B.BeginClosing", "callback", "closed B idle", "B.Closed"));
  ExpectNothingLeft();
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(WindowStack, HigherLayersStackToThreeAndThenReplace) {
  Push<A>();
  Push<B>();
  Push<Fading>();
  Push<Sliding>();
  // Three layers are the limit, so the fourth push took the place of Fading. Each window has its
  // darken just behind it.
  EXPECT_THAT(Drawn(), ElementsAre("Darken", "A", "Darken", "B", "Darken", "Sliding"));

  Windows().DisableTopmostDarken();
  // Darkens and windows alternate, so child 4 is the darken of the third layer.
  EXPECT_FALSE(Root().Find("WindowsFactory")->Child(4).IsActive());
  Windows().CloseTopmostWindow();
  Windows().CloseTopmostWindow();
  // Sliding and B are closing together. B takes 15 frames and Sliding 21, as the timing test below
  // shows, so here the first close has ended and must not lift the lock of the second.
  Seconds(0.3);
  EXPECT_TRUE(IsLocked()) << "the slower window is still closing";
  SettleWindows(*this);
  EXPECT_THAT(Drawn(), ElementsAre("Darken", "A"));
  EXPECT_FALSE(IsLocked());
}

TEST_F(WindowStack, RequestsAndTapsDuringAnOpeningAreDropped) {
  Windows().OpenInCurrentLayer<A>();
  Seconds(0.4);
  Windows().OpenInHigherLayer<B>();
  Windows().CloseTopmostWindow();
  // The press falls into the locked opening and the release comes after it. The two together must
  // not count as a tap.
  Press(ScreenPointOf(WindowNode(*this, "Close")));
  SettleWindows(*this);
  Release(ScreenPointOf(WindowNode(*this, "Close")));
  EXPECT_THAT(OpenWindowNames(*this), ElementsAre("A"));
  // The dropped open request warns; the dropped close is silent.
  EXPECT_THAT(log.warnings, ElementsAre("Can't open window while touch is locked"));
}

TEST_F(WindowStack, ACloseThatEndsDuringTheNextOpeningLeavesTouchesLocked) {
  Push<A>();
  Windows().CloseTopmostWindow();
  Windows().OpenInCurrentLayer<B>();
  SettleWindows(*this);
  // A's close ends while B is opening. The " locked" shows that its end does not free the touches
  // that B's opening still holds.
  EXPECT_THAT(Notes(), IsSupersetOf({"closed A locked", "ready B"}));
  EXPECT_THAT(Drawn(), ElementsAre("Darken", "B"));
}

TEST_F(WindowStack, EachAnimationTakesItsTimeAndTheDarkenFollows) {
  const auto framesLocked = [this] {
    int frames = 0;
    // The limit of 60 makes a lock that is not lifted fail the comparison instead of hanging the
    // test.
    for (; IsLocked() && frames < 60; ++frames) Frames();
    return frames;
  };
  // The window type cannot be deduced from the arguments, so the calls below have to name it
  // through operator().
  const auto check = [&]<class TWindow>(int opening, int closing) {
    SCOPED_TRACE(TypeId::Of<TWindow>().Name());
    Windows().OpenInCurrentLayer<TWindow>();
    EXPECT_EQ(framesLocked(), opening);
    Frames();
    EXPECT_EQ(Root().Find("Darken")->RequireComponent<Image>().GetColor(), Color::Black().WithAlpha(0.7f));
    EXPECT_EQ(WindowNode(*this, ".").Rect().WorldBounds(), Root().Rect().WorldBounds());
    Windows().CloseTopmostWindow();
    EXPECT_EQ(framesLocked(), closing);
    Frames();
    ExpectNothingLeft();
  };
  check.operator()<A>(30, 15);
  check.operator()<Fading>(27, 18);
  check.operator()<Sliding>(21, 21);
  // Without an animation the lock is already gone when the request returns, so not a single frame
  // is counted.
  check.operator()<Instant>(0, 0);
}

TEST_F(WindowStack, AForcedCloseRunsTheHooksTopFirstAndNoEventsEvenInTheLastFrameOfAnOpening) {
  Push<A>();
  Windows().OpenInHigherLayer<B>();
  // B's opening takes 30 frames, so this stops one short of its end.
  Frames(29);
  Notes();
  Windows().ForceCloseAllOpenWindowsImmediately();
  SettleWindows(*this);
  // B goes before A, neither sends "closing" or "closed" events, and B's opening does not get to
  // finish its hooks.
  EXPECT_THAT(Notes(), ElementsAre("B.BeginClosing", "B.Closed", "A.BeginClosing", "A.Closed"));
  ExpectNothingLeft();
}

TEST_F(WindowStack, AForcedCloseCallsOffAReplacement) {
  Push<A>();
  Windows().OpenInCurrentLayer<B>();
  Windows().ForceCloseAllOpenWindowsImmediately();
  SettleWindows(*this);
  // The "closing A" event comes from the replacement, which had begun. B was still waiting for A,
  // so it leaves no line at all.
  EXPECT_THAT(Notes(), ElementsAre("closing A locked", "A.BeginClosing", "A.Closed"));
  ExpectNothingLeft();
}

TEST_F(WindowStack, AWindowThatCannotBeMadeIsLoggedAndLeavesTheStackUsable) {
  Windows().OpenInCurrentLayer<Missing>();
  EXPECT_THAT(log.errors, Contains(StartsWith("Can't open window Missing")));
  ExpectNothingLeft();

  Push<A>();
  // Broken throws while opening in a new layer, so A below must stay open and touches must be free
  // again.
  Push<Broken>();
  EXPECT_THAT(log.errors.back(), "Can't open window Broken: broken");
  EXPECT_THAT(Drawn(), ElementsAre("Darken", "A"));
  EXPECT_FALSE(IsLocked());

  Windows().OpenInCurrentLayer<Broken>();
  SettleWindows(*this);
  // A replacement closes A before Broken gets to fail, so this time nothing is left and A's end
  // reports idle.
  EXPECT_THAT(Notes(), Contains("closed A idle"));
  ExpectNothingLeft();
}

TEST_F(WindowStack, AFailingHookNeverLeavesTouchesLocked) {
  Push<Clumsy>();
  Tap(WindowNode(*this, "Close"));
  SettleWindows(*this);
  // One error comes from the end of the opening and one from the start of the closing. Neither
  // stops the window from going on to close.
  EXPECT_THAT(log.errors, ElementsAre("clumsy", "clumsy"));
  ExpectNothingLeft();
}

TEST_F(WindowStack, WindowsGoWithTheirSceneWhateverTheyWereDoing) {
  // The states in which the scene is unloaded: at rest, opening a higher layer, replacing, and
  // closing.
  const std::function<void()> moments[] = {[] {}, [this] { Windows().OpenInHigherLayer<B>(); },
                                           [this] { Windows().OpenInCurrentLayer<B>(); },
                                           [this] { Windows().CloseTopmostWindow(); }};
  LoadScene("{}");
  for (const auto& begin : moments) {
    Push<A>();
    EXPECT_EQ(&Windows().TopmostWindow()->GetContainer(), &Engine().Scenes().ActiveContainer());
    begin();
    // A few frames put the unloading in the middle of the animation.
    Frames(3);
    LoadScene("{}");
    SettleWindows(*this);
    ExpectNothingLeft();
  }
  Push<A>();
  Windows().OpenInCurrentLayer<B>();
  // Quitting halfway through a replacement must not log an error either.
  Engine().Quit();
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(WindowStack, TheCloseButtonIsAnnouncedAndThenClosesOrRunsTheBackAction) {
  Get<core::IMessageBrokerService>().Receive<core::IMessageActionButton>().Subscribe(
      Project().Tasks(), [this](const auto& message) { Note(std::string(message.Placement())); });
  Push<A>();
  Tap(WindowNode(*this, "Close"));
  EXPECT_THAT(Notes(), ElementsAre("MessageWindowCloseButtonPressed", "closing A locked", "A.BeginClosing"));

  // The callback takes the place of closing: the second tap below notes "back" and no "closing B".
  Windows().OpenInCurrentLayer<B>([this] { Note("back"); });
  SettleWindows(*this);
  Notes();
  Tap(WindowNode(*this, "Close"));
  EXPECT_THAT(Notes(), ElementsAre("MessageWindowCloseButtonPressed", "back"));
}

TEST_F(WindowStack, ATutorialsHooksRunAroundTheirOwnWindowOnly) {
  // Ties the hooks to TWindow. The last value, true, goes with the window refusing to be closed by
  // the user, as the checks on Guided show.
  const auto payloadFor = [this]<class TWindow>() {
    return ITutorialPayloadForWindow(TutorialHooks<TWindow>(
        {[this] { Note("begin"); }, [this](TWindow&) { Note("finished"); }, [this] { Note("end"); }, true}));
  };
  Windows().OpenInCurrentLayer<Guided>(payloadFor.operator()<Guided>());
  SettleWindows(*this);
  EXPECT_FALSE(Windows().TopmostWindow()->ClosableFromUser());
  EXPECT_FALSE(WindowNode(*this, "Close").IsActive());
  Windows().ForceCloseAllOpenWindowsImmediately();
  EXPECT_THAT(Notes(), ElementsAre("Guided.Opening", "begin", "opened Guided locked", "Guided.AnimFinished",
                                   "ready Guided", "finished", "Guided.Unlocked", "Guided.BeginClosing",
                                   "end", "Guided.Closed"));

  // These hooks are meant for A, so Guided opens without "begin" and stays closable.
  Windows().OpenInHigherLayer<Guided>(payloadFor.operator()<A>());
  EXPECT_THAT(Notes(), ElementsAre("Guided.Opening", "opened Guided locked"));
  EXPECT_TRUE(Windows().TopmostWindow()->ClosableFromUser());
}

}  // namespace
}  // namespace windows
