#include "runtime/container.h"

#include <gmock/gmock.h>

#include "runtime/factory.h"
#include "support/runtime/virtual_clock.h"

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Diary = std::vector<std::string>;

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};
struct Plain : IGreeter {
  std::string Greet() override { return "hi"; }
};
// The first argument is the service being wrapped. The diary is not used; it shows that a
// decorator can ask for other services too.
struct Loud : IGreeter {
  Loud(IGreeter& inner, const Diary&) : inner(inner) {}
  std::string Greet() override { return inner.Greet() + "!"; }
  IGreeter& inner;
};

// The letter makes each instantiation a type of its own, so several can be bound side by side and
// told apart in the diary.
template <char Name>
struct Hooked : IInitializable, ITickable, IDisposable {
  Hooked(Diary& diary, TaskScope& tasks) : diary(diary) {
    // Runs when the task scope ends, which must happen while this object still exists, since the
    // note goes through it.
    tasks.Add(Subscription::OnDispose([this] { Note("routine ends"); }));
  }
  ~Hooked() override { Note("freed"); }
  void Initialize() override { Note("init"); }
  void Tick() override { Note("tick"); }
  void Dispose() override { Note("dispose"); }
  void Note(const char* what) { diary.push_back(fmt::format("{} {}", Name, what)); }
  Diary& diary;
};

// Each needs the other to be constructed, so neither can ever be built first.
struct Hen;
struct Egg {
  explicit Egg(Hen&) {}
};
struct Hen {
  explicit Hen(Egg&) {}
};

struct Ticket {
  Ticket(int number, IGreeter& greeter) : text(fmt::format("{} {}", greeter.Greet(), number)) {}
  std::string text;
};
struct Seat {
  void OnSpawned(int who) { taken = who; }
  void OnDespawned() { taken = 0; }
  int taken = 0;
};

struct Containers : testing::Test {
  Containers() { project.BindInstance(diary); }

  support::VirtualClock clock;
  Diary diary;
  // Comes after the diary and the clock so that it is destroyed before them; services freed with
  // it still write into the diary.
  Container project{clock};
};

TEST_F(Containers, HooksRunByOrderThenBindingAndEverythingUnwindsInTurn) {
  project.Bind<Hooked<'a'>>();
  project.Bind<Hooked<'b'>>().WithOrder(-999);
  project.Build();
  project.Initialize();
  project.Tick();
  project.Dispose();
  // A tick after Dispose must leave no trace in the diary.
  project.Tick();
  // Order -999 puts b ahead of a, although a was bound first. Routines end before any Dispose
  // runs, and the objects are freed in the reverse of the hook order, a before b.
  EXPECT_THAT(diary, ElementsAre("b init", "a init", "b tick", "a tick", "b routine ends", "a routine ends",
                                 "b dispose", "a dispose", "a freed", "b freed"));
}

TEST_F(Containers, AChildSharesItsParentsInstancesAndGetsItsOwnCopies) {
  project.Bind<Plain, IGreeter>();
  project.Decorate<IGreeter, Loud>();
  project.Bind<Seat>().CopyIntoChildren();
  Container scene(project);
  EXPECT_EQ(&scene.Resolve<IGreeter>(), &project.Resolve<IGreeter>());
  EXPECT_EQ(scene.Resolve<IGreeter>().Greet(), "hi!");
  EXPECT_NE(&scene.Resolve<Seat>(), &project.Resolve<Seat>());
  EXPECT_NE(&scene.Resolve<TaskScope>(), &project.Resolve<TaskScope>());
  // Resolve looks in the parent as well, but ResolveAll must list only what the child itself has
  // bound.
  EXPECT_TRUE(scene.ResolveAll<IGreeter>().empty());
}

TEST_F(Containers, ASubContainerShowsOneServiceAndHidesTheRest) {
  // The diary is bound only in the project, so the inner container has to find it there.
  // Initialize must reach the exposed service, and only once.
  project.BindFromSubContainer<Hooked<'s'>>([](Container& sub) {
    sub.Bind<Plain>();
    sub.Bind<Hooked<'s'>>();
  });
  project.Build();
  project.Initialize();
  EXPECT_THAT(diary, ElementsAre("s init"));
  EXPECT_EQ(project.TryResolve<Plain>(), nullptr);
}

TEST_F(Containers, AMissingOrCircularBindingNamesTheChain) {
  project.Bind<Hen>();
  EXPECT_THAT([&] { project.Resolve<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("(Hen -> Egg)")));
  // The first failure must leave the container usable: it takes another binding, and the chain now
  // runs back to Hen instead of stopping at the missing Egg.
  project.Bind<Egg>();
  EXPECT_THAT([&] { project.Resolve<Hen>(); },
              ThrowsMessage<std::logic_error>(HasSubstr("(Hen -> Egg -> Hen)")));
}

TEST_F(Containers, FactoriesMixArgumentsWithServicesAndPoolsReuse) {
  project.Bind<Plain, IGreeter>();
  // The 7 is passed by the caller, while the greeter comes from the container.
  EXPECT_EQ((Factory<Ticket, int>(project).Create(7)->text), "hi 7");

  MemoryPool<Seat> pool(project);
  Seat& first = pool.Spawn(1);
  pool.Despawn(first);
  // A second Despawn must not put the seat into the pool twice, or the next two spawns would share
  // it and first.taken would end as 3 instead of 2.
  pool.Despawn(first);
  EXPECT_EQ(&pool.Spawn(2), &first);
  EXPECT_NE(&pool.Spawn(3), &first);
  EXPECT_EQ(first.taken, 2);
}

}  // namespace
}  // namespace runtime
