/*
 * Tests how the phases of initialization and fetching find their members in the containers and run
 * them. The members write into a shared journal, so a test reads the order and the extent of the
 * work from one string. A project container holds the services, and a scene container below it
 * comes and goes.
 */
#include <gmock/gmock.h>

#include "core/execution/execution_services.h"
#include "runtime/waits.h"
#include "support/runtime/started.h"
#include "support/runtime/virtual_clock.h"

namespace core::execution {
namespace {

// Tags that name a phase; as they are never created, a declaration is enough.
struct Early;
struct Late;

// The letter is a template argument, so that each member is a type of its own for the container.
template <class Phase, char Name>
struct Member final : IFetchable<Phase>, IInitializable<Phase> {
  explicit Member(std::string& journal) : journal(journal) {}
  void Initialization() override { journal += Name; }
  runtime::Task<> Fetch() override {
    // An opening bracket is written on starting and a closing one on finishing, so a fetch that
    // was cut short shows up as a missing bracket.
    journal += {'<', Name};
    // Leaves a gap of one frame in which a fetch running alongside could write into the journal.
    co_await runtime::NextFrame();
    if (Name == '!') throw std::runtime_error("no data");
    journal += '>';
  }
  std::string& journal;
};

class ExecutionPhases : public testing::Test {
 protected:
  ExecutionPhases() {
    project.BindInstance(journal);
    project.Install<ExecutionServicesInstaller>();
  }

  template <class... Members>
  static void Start(runtime::Container& container) {
    (container.Bind<Members, IFetchable<>, IBaseInitializable>(), ...);
    container.Build();
    container.Initialize();
  }
  template <class Phase>
  std::string Initialized() {
    project.Resolve<IInitializationService>().Initialization<Phase>();
    return std::exchange(journal, "");
  }
  template <class Phase>
  support::Started<> Fetch() {
    return {project.Tasks(), project.Resolve<IFetchService>().Fetch<Phase>()};
  }

  // Declared before the container, whose members hold a reference to it.
  std::string journal;
  support::VirtualClock clock;
  runtime::Container project{clock};
};

TEST_F(ExecutionPhases, FetchesOneMemberAfterAnotherUntilOneFails) {
  Start<Member<Early, 'a'>, Member<Late, 'x'>, Member<Early, '!'>, Member<Early, 'b'>>(project);
  // No member belongs to this phase, so the fetch is complete without a frame passing.
  EXPECT_TRUE(Fetch<int>().IsDone());
  const auto fetch = Fetch<Early>();
  clock.Frames(5);
  // The second member starts after the first has finished. Its failure ends the phase before b,
  // and x belongs to the other phase.
  EXPECT_EQ(journal, "<a><!");
  EXPECT_EQ(fetch.Error(), "no data");
}

TEST_F(ExecutionPhases, AScenesMembersCountWhileItLivesAndTheFirstRegistrationStays) {
  Start<Member<Early, 'a'>>(project);
  {
    runtime::Container scene(project);
    Start<Member<Early, 'b'>, Member<Late, 'x'>>(scene);
    // The project's registration for this phase came first and stays, so the scene's b is not in
    // it. The other phase was first met in the scene, hence the x below.
    EXPECT_EQ(Initialized<Early>(), "a");
    EXPECT_EQ(Initialized<Late>(), "x");
    project.Resolve<IInitializationService>().Unregistration<Early>();
    EXPECT_EQ(Initialized<Early>(), "ab") << "found through the containers";
  }
  // The scene container has ended with the block and has taken b and x with it.
  EXPECT_EQ(Initialized<Early>(), "a");
  EXPECT_EQ(Initialized<Late>(), "");
}

TEST_F(ExecutionPhases, AFetchSkipsMembersWhoseSceneEndedMeanwhile) {
  Start<Member<Early, 'a'>>(project);
  runtime::Container scene(project);
  Start<Member<Early, 'b'>>(scene);
  // Without the registration the members are looked up through the containers, which finds b as
  // well.
  project.Resolve<IFetchService>().Unregistration<Early>();
  const auto fetch = Fetch<Early>();
  // The fetch of a is waiting for the next frame here. It goes on to its end, but b is gone when
  // its turn comes.
  scene.Dispose();
  clock.Frames(3);
  EXPECT_EQ(journal, "<a>");
}

}  // namespace
}  // namespace core::execution
