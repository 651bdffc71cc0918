#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "core/logging/logger.h"
#include "core/states/game_state_machine.h"
#include "runtime/container.h"

namespace core {

/// A class that a provider lists, and the way to make it.
struct GameStateType {
  template <class State>
  static GameStateType Of() {
    GameStateType type{runtime::TypeId::Of<State>()};
    if constexpr (std::derived_from<State, IGameStateBase>) {
      type.make = [](runtime::Container& container) -> IGameStateBase& {
        // Bound rather than created, so that the state ends before the services it holds.
        if (!container.TryResolve<State>()) container.Bind<State>();
        return container.Resolve<State>();
      };
    }
    return type;
  }

  runtime::TypeId id;
  /// Null for a class that is no game state.
  IGameStateBase& (*make)(runtime::Container&) = nullptr;
};

class IGameStateProvider {
 public:
  virtual ~IGameStateProvider() = default;
  virtual runtime::TypeId StartStateType() const = 0;
  virtual const std::vector<GameStateType>& GetStatesTypes() = 0;
};

class GameStateProviderBase : public IGameStateProvider {
 public:
  const std::vector<GameStateType>& GetStatesTypes() final;

 protected:
  virtual void RegisterStates() = 0;

  template <class State>
  void RegisterState() {
    _statesTypes.push_back(GameStateType::Of<State>());
  }

 private:
  std::vector<GameStateType> _statesTypes;
};

class IGameStateFactory {
 public:
  virtual ~IGameStateFactory() = default;
  /// The state, which the container owns, or null when `type` is no game state.
  virtual IGameStateBase* Create(const GameStateType& type) = 0;

  template <std::derived_from<IGameStateBase> State>
  State& Create() {
    return dynamic_cast<State&>(*Create(GameStateType::Of<State>()));
  }
};

class IGameStateSetuper {
 public:
  virtual ~IGameStateSetuper() = default;
  /// Makes the provider's states in its order and adds them to the machine.
  virtual void CreateStates() = 0;
  virtual runtime::TypeId StartStateType() const = 0;
};

/// Creates the states and enters the first when the project's container initializes.
class GameBootstrapper final : public runtime::IInitializable, public ILoggerCategory {
 public:
  GameBootstrapper(IGameStateSetuper& setuper, IGameStateMachine& machine)
      : _setuper(setuper), _machine(machine) {}

  void Initialize() override;

 private:
  IGameStateSetuper& _setuper;
  IGameStateMachine& _machine;
};

/// Binds the execution services, the plain `IGameStateMachine` and the bootstrapper.
struct BootstrapInstaller {
  struct Context {
    std::shared_ptr<IGameStateProvider> GameStateProvider;
  };
  static void InstallBindings(runtime::Container& container, const Context& context);
};

}  // namespace core
