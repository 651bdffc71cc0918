/*
 * Drives three kinds of state machine with small states that record their enter and exit calls as
 * text, so that one string comparison proves the order of calls. The game machine comes from a
 * container, gets its states from a provider and enters them by class, with or without a payload;
 * a fixture flag wraps it in a decorator that changes the order. The enum machine picks states by
 * value. The transition machine moves by itself when a condition holds during Execute.
 */
#include <gmock/gmock.h>

#include "core/states/enum_state_machine.h"
#include "core/states/game_bootstrapper.h"
#include "core/states/transition_state_machine.h"
#include "support/runtime/log_capture.h"

namespace core {
namespace {

using namespace testing;
using runtime::TypeId;

struct Journal {
  // Empties the text as it returns it, so a comparison covers just the calls since the last Take.
  std::string Take() { return std::exchange(text, ""); }
  std::string text;
};

// Boot enters Lobby by class before Lobby is defined.
class Lobby;

class Boot final : public IGameState {
 public:
  Boot(Journal& journal, IGameStateMachine& machine) : _journal(journal), _machine(machine) {}
  void Enter() override { _journal.text += "+boot"; }
  void Exit() override { _journal.text += "-boot"; }
  void GoOn() { _machine.Enter<Lobby>(7); }

 private:
  Journal& _journal;
  IGameStateMachine& _machine;
};

class Lobby final : public IPayloadedGameState<int> {
 public:
  explicit Lobby(Journal& journal) : _journal(journal) {}
  void Enter(int payload) override { _journal.text += "+lobby" + std::to_string(payload); }
  void Exit() override { _journal.text += "-lobby"; }

 private:
  Journal& _journal;
};

template <class... States>
struct Provider final : GameStateProviderBase {
  // Boot is the start state whatever the list holds, so the lists in these tests all include it.
  TypeId StartStateType() const override { return TypeId::Of<Boot>(); }
  void RegisterStates() override { (RegisterState<States>(), ...); }
};

class GameStates : public Test {
 protected:
  template <class... States>
  IGameStateMachine& Install(bool decorated) {
    // Bound so that the container can hand it to the states' constructors. Decorate has to follow
    // the installer that supplies the machine and come before Build.
    project.BindInstance(journal);
    project.Install<BootstrapInstaller>(BootstrapInstaller::Context{std::make_shared<Provider<States...>>()});
    if (decorated) project.Decorate<IGameStateMachine, GameStateMachineExitAfterNextEntered>();
    project.Build();
    return project.Resolve<IGameStateMachine>();
  }

  // The journal and the clock are declared before project because the container refers to both and
  // must be destroyed first.
  Journal journal;
  runtime::FrameClock clock;
  runtime::Container project{clock};
};

TEST_F(GameStates, TheGameEntersTheNextStateBeforeItLeavesThePrevious) {
  // Boot is listed twice on purpose: a repeated class must not stop start-up.
  IGameStateMachine& machine = Install<Boot, Lobby, Boot>(true);
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_FALSE(machine.Is<Boot>());
  project.Initialize();
  EXPECT_EQ(journal.Take(), "+boot");

  // Boot got its machine from the container. "+lobby7" before "-boot" shows that it holds the
  // decorated machine, not the plain one.
  dynamic_cast<Boot&>(*machine.CurrentState()).GoOn();
  EXPECT_EQ(journal.Take(), "+lobby7-boot");
  EXPECT_TRUE(machine.Is<Lobby>());
  EXPECT_EQ(machine.CurrentStateType()->Name(), "Lobby");
  // A container built from project resolves the same machine: the exit written here belongs to the
  // Lobby entered before. Re-entry keeps the order too, with enter 8 before the exit.
  runtime::Container(project).Resolve<IGameStateMachine>().Enter<Lobby>(8);
  EXPECT_EQ(journal.Take(), "+lobby8-lobby");

  // Journal is not a registered state, and Lobby needs an int, so a missing or a text payload is
  // refused. The empty journal afterwards shows that a refused Enter leaves the current state
  // alone.
  EXPECT_THROW(machine.Enter<Journal>(), std::out_of_range);
  EXPECT_THROW(machine.Enter<Lobby>(), std::logic_error);
  EXPECT_THROW(machine.Enter<Lobby>("seven"), std::logic_error);
  EXPECT_EQ(journal.Take(), "");
}

TEST_F(GameStates, ThePlainMachineLeavesFirstAndKeepsTheFirstStateOfAType) {
  IGameStateMachine& machine = Install<Boot, Lobby>(false);
  project.Initialize();
  Journal unused;
  // Its calls would go to unused, so finding both lobby entries in the shared journal proves that
  // AddState kept the first Lobby.
  Lobby second(unused);
  machine.AddState(second);
  machine.Enter<Lobby>(1);
  machine.Enter<Lobby>(2);
  EXPECT_EQ(journal.Take(), "+boot-boot+lobby1-lobby+lobby2");
}

TEST_F(GameStates, AListedClassThatIsNoStateStopsStartUp) {
  Install<Boot, Journal>(true);
  EXPECT_THAT([&] { project.Initialize(); },
              ThrowsMessage<std::logic_error>(StrEq(
                  "IGameStateProvider.GetStatesTypes() - Journal is not inherited of IGameExitableState or "
                  "IGameState or IGamePayloadedState<TPayload>")));
  // Boot is valid and the start state, yet it was not entered: the list is checked before the
  // first Enter.
  EXPECT_EQ(journal.Take(), "");
}

enum class Door { Open, Shut };
// Supplies the name Shut that the logged error is expected to contain.
constexpr auto EnumNames(Door) {
  return std::to_array<runtime::EnumName<Door>>({{Door::Open, "Open"}, {Door::Shut, "Shut"}});
}

TEST(EnumStateMachine, ReentersAStateAndLogsAnUnknownOne) {
  struct Open final : enum_based::IState<Door> {
    Door StateType() const override { return Door::Open; }
    void Enter() override { calls += "+"; }
    void Exit() override { calls += "-"; }
    std::string calls;
  } first, second;
  support::LogCapture log;
  enum_based::StateMachine<Door> machine;
  machine.AddState(first);
  machine.AddState(second);
  // Open twice gives "+" and then "-+". Shut has no state, so it is logged and the current state
  // stays without an exit.
  for (Door door : {Door::Open, Door::Open, Door::Shut}) machine.Enter(door);
  EXPECT_EQ(first.calls, "+-+");
  EXPECT_EQ(machine.CurrentState(), &first);
  EXPECT_THAT(log.errors, ElementsAre("State Shut not found"));
}

template <char Name>
struct Step final : transitions_separately::IState {
  explicit Step(Journal& journal) : journal(journal) {}
  // The braces append two characters; without them '+' and Name would be added up as numbers.
  void OnEnter() override { journal.text += {'+', Name}; }
  void OnStay() override { journal.text += {'=', Name}; }
  void OnExit() override { journal.text += {'-', Name}; }
  Journal& journal;
};

TEST(TransitionStateMachine, FollowsTransitionsWithinAStepAndStopsAtOneToTheCurrentState) {
  Journal journal;
  // twinOfA has the class of a. The transition registered from it is followed from a, so
  // transitions go by class and not by object.
  Step<'a'> a(journal), twinOfA(journal);
  Step<'b'> b(journal);
  Step<'c'> c(journal);
  bool alarm = false;
  const auto always = [] { return true; };
  transitions_separately::StateMachine machine;
  machine.AddTransition(twinOfA, b, always);
  // Both transitions from b always hold; the one registered first wins, so b leads to c.
  machine.AddTransition(b, c, always);
  machine.AddTransition(b, a, always);
  machine.AddAnyTransition(a, [&] { return alarm; });

  machine.SetState(a);
  // One Execute goes from a through b to c, where no transition is left, and only then calls
  // OnStay.
  machine.Execute();
  EXPECT_EQ(journal.Take(), "+a-a+b-b+c=c");
  alarm = true;
  // The any-transition takes c to a and is then met again with a already current. That ends the
  // step, so the always-true way from a to b is not taken: "-c+a=a", and then just "=a".
  machine.Execute();
  machine.Execute();
  EXPECT_EQ(journal.Take(), "-c+a=a=a");
}

}  // namespace
}  // namespace core
