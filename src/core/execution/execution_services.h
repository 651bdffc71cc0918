#pragma once

#include <vector>

#include "runtime/container.h"
#include "runtime/task.h"
#include "runtime/type_id.h"

// Application-wide phases, each named by a type. A service joins one by implementing
// `IFetchable<Phase>` or `IInitializable<Phase>` and being bound as `IFetchable<>` or
// `IBaseInitializable`, in the project's container or a scene's.
namespace core::execution {

class IExecutionStateBase {
 public:
  virtual ~IExecutionStateBase() = default;
  virtual runtime::TypeId ExecutionState() const = 0;
};

template <class State = void>
class IFetchable;

template <>
class IFetchable<> : public IExecutionStateBase {
 public:
  virtual runtime::Task<> Fetch() = 0;
};

template <class State>
class IFetchable : public IFetchable<> {
 public:
  runtime::TypeId ExecutionState() const final { return runtime::TypeId::Of<State>(); }
};

class IBaseInitializable : public IExecutionStateBase {
 public:
  virtual void Initialization() = 0;
};

template <class State>
class IInitializable : public IBaseInitializable {
 public:
  runtime::TypeId ExecutionState() const final { return runtime::TypeId::Of<State>(); }
};

/// The containers that are alive.
class IContextContainerProvider {
 public:
  virtual ~IContextContainerProvider() = default;
  virtual void AddContainer(runtime::Container& container) = 0;
  virtual void RemoveContainer(runtime::Container& container) = 0;

  /// The members of a phase in all of them.
  template <class Member>
  std::vector<Member*> ResolveAll(runtime::TypeId executionState) const {
    std::vector<Member*> members;
    for (runtime::Container* container : Containers()) {
      for (Member* member : container->ResolveAll<Member>())
        if (member->ExecutionState() == executionState) members.push_back(member);
    }
    return members;
  }

 protected:
  virtual const std::vector<runtime::Container*>& Containers() const = 0;
};

/// Records who belongs to a phase. A phase without a record is looked up in the live containers.
template <class Member>
class IPhaseRegistry {
 public:
  virtual ~IPhaseRegistry() = default;
  /// The first registration of a phase stays.
  virtual void Registration(runtime::TypeId state, std::vector<Member*> members) = 0;
  virtual void Unregistration(runtime::TypeId state) = 0;

  template <class State>
  void Registration(std::vector<Member*> members) {
    Registration(runtime::TypeId::Of<State>(), std::move(members));
  }
  template <class State>
  void Unregistration() {
    Unregistration(runtime::TypeId::Of<State>());
  }
};

class IFetchService : public IPhaseRegistry<IFetchable<>> {
 public:
  /// Fetches the members one after another; the first error ends it.
  virtual runtime::Task<> Fetch(runtime::TypeId state) = 0;

  template <class State>
  runtime::Task<> Fetch() {
    return Fetch(runtime::TypeId::Of<State>());
  }
};

class IInitializationService : public IPhaseRegistry<IBaseInitializable> {
 public:
  /// Initializes the members in order; the first error ends it.
  virtual void Initialization(runtime::TypeId state) = 0;

  template <class State>
  void Initialization() {
    Initialization(runtime::TypeId::Of<State>());
  }
};

struct ExecutionServicesInstaller {
  /// A container registers its members before any other of its initialize hooks runs.
  static constexpr int ExecutionOrder = -999;

  static void InstallBindings(runtime::Container& container);
};

}  // namespace core::execution
