/*
 * Runs application phases, each named by a type, over members that come from several containers.
 * When a container initializes, its handler enters it in the list of live containers and records
 * its members by phase in the two services. Running a phase takes the recorded members or, without
 * a record, searches the live containers. Disposing the handler undoes both steps.
 */
#include "core/execution/execution_services.h"

#include <algorithm>
#include <map>

namespace core::execution {
namespace {

using runtime::Container;
using runtime::TypeId;

class ContextContainerProvider final : public IContextContainerProvider {
 public:
  void AddContainer(Container& container) override {
    // Adding a container twice keeps one entry; otherwise the search would return its members
    // twice.
    if (std::ranges::count(_containers, &container) == 0) _containers.push_back(&container);
  }
  void RemoveContainer(Container& container) override { std::erase(_containers, &container); }

 private:
  const std::vector<Container*>& Containers() const override { return _containers; }

  std::vector<Container*> _containers;
};

template <class Service, class Member>
class PhaseRegistry : public Service {
 public:
  explicit PhaseRegistry(IContextContainerProvider& containers) : _containers(containers) {}

  void Registration(TypeId state, std::vector<Member*> members) override {
    // `emplace` leaves an existing record untouched, so a second list for the same phase is
    // dropped, not merged.
    _phases.emplace(state, std::move(members));
  }
  void Unregistration(TypeId state) override { _phases.erase(state); }

 protected:
  // Returns a copy, so callers can go on iterating while records or containers change.
  std::vector<Member*> MembersOf(TypeId state) const {
    const auto recorded = _phases.find(state);
    return recorded != _phases.end() ? recorded->second : _containers.ResolveAll<Member>(state);
  }

 private:
  IContextContainerProvider& _containers;
  std::map<TypeId, std::vector<Member*>> _phases;
};

class FetchService final : public PhaseRegistry<IFetchService, IFetchable<>> {
 public:
  using PhaseRegistry::PhaseRegistry;

  runtime::Task<> Fetch(TypeId state) override {
    // The loop keeps the list from the start of the phase: members that join during an await are
    // not fetched, and those that have left are skipped.
    for (IFetchable<>* member : MembersOf(state)) {
      // A scene may end, and its members with it, while an earlier one is awaited.
      if (std::ranges::count(MembersOf(state), member) > 0) co_await member->Fetch();
    }
  }
};

class InitializationService final : public PhaseRegistry<IInitializationService, IBaseInitializable> {
 public:
  using PhaseRegistry::PhaseRegistry;

  void Initialization(TypeId state) override {
    for (IBaseInitializable* member : MembersOf(state)) member->Initialization();
  }
};

/// Keeps one container and its phase members registered for as long as the container lives.
class ExecutionServiceRegisterHandler final : public runtime::IInitializable, public runtime::IDisposable {
 public:
  ExecutionServiceRegisterHandler(Container& container, IInitializationService& initialization,
                                  IFetchService& fetch, IContextContainerProvider& containers)
      : _container(container), _initialization(initialization), _fetch(fetch), _containers(containers) {}

  void Initialize() override {
    _containers.AddContainer(_container);
    Register(_fetch);
    Register(_initialization);
  }

  void Dispose() override {
    // Takes the container out of the search as well, since a phase without a record falls back to
    // it.
    _containers.RemoveContainer(_container);
    _registrations.Dispose();
  }

 private:
  template <class Member>
  void Register(IPhaseRegistry<Member>& registry) {
    std::map<TypeId, std::vector<Member*>> phases;
    // Groups by phase, because the registry takes one list for each: two members of one phase and
    // one of another make two registrations.
    for (Member* member : _container.ResolveAll<Member>()) phases[member->ExecutionState()].push_back(member);
    for (auto& [state, members] : phases) {
      registry.Registration(state, std::move(members));
      _registrations.Add(
          runtime::Subscription::OnDispose([&registry, state] { registry.Unregistration(state); }));
    }
  }

  Container& _container;
  IInitializationService& _initialization;
  IFetchService& _fetch;
  IContextContainerProvider& _containers;
  runtime::CompositeDisposable _registrations;
};

}  // namespace

void ExecutionServicesInstaller::InstallBindings(Container& container) {
  container.Bind<ContextContainerProvider, IContextContainerProvider>();
  container.Bind<InitializationService, IInitializationService>();
  container.Bind<FetchService, IFetchService>();
  // Copied into child containers, so that the members bound in a scene are registered too.
  container.Bind<ExecutionServiceRegisterHandler>().WithOrder(ExecutionOrder).CopyIntoChildren();
}

}  // namespace core::execution
