#include "core/states/game_bootstrapper.h"

#include <stdexcept>

#include "core/execution/execution_services.h"

namespace core {
namespace {

using runtime::Container;

class GameStateFactory final : public IGameStateFactory {
 public:
  explicit GameStateFactory(Container& container) : _container(container) {}

  IGameStateBase* Create(const GameStateType& type) override {
    return type.make ? &type.make(_container) : nullptr;
  }

 private:
  Container& _container;
};

class GameStateSetuper final : public IGameStateSetuper {
 public:
  GameStateSetuper(IGameStateProvider& provider, IGameStateFactory& factory, IGameStateMachine& machine)
      : _provider(provider), _factory(factory), _machine(machine) {}

  void CreateStates() override {
    for (const GameStateType& type : _provider.GetStatesTypes()) {
      IGameStateBase* state = _factory.Create(type);
      if (!state) {
        throw std::logic_error(
            fmt::format("IGameStateProvider.GetStatesTypes() - {} is not inherited of IGameExitableState or "
                        "IGameState or IGamePayloadedState<TPayload>",
                        type.id.Name()));
      }
      _machine.AddState(type.id, *state);
    }
  }

  runtime::TypeId StartStateType() const override { return _provider.StartStateType(); }

 private:
  IGameStateProvider& _provider;
  IGameStateFactory& _factory;
  IGameStateMachine& _machine;
};

}  // namespace

const std::vector<GameStateType>& GameStateProviderBase::GetStatesTypes() {
  _statesTypes.clear();
  RegisterStates();
  return _statesTypes;
}

void GameBootstrapper::Initialize() {
  _setuper.CreateStates();
  _machine.Enter(_setuper.StartStateType());
}

void BootstrapInstaller::InstallBindings(Container& container, const Context& context) {
  container.Install<execution::ExecutionServicesInstaller>();
  container.Bind<GameStateMachine, IGameStateMachine>();
  container.BindFromSubContainer<GameBootstrapper>([&context](Container& sub) {
    sub.BindMethod<IGameStateProvider>(
        [provider = context.GameStateProvider](Container&) { return provider; });
    sub.Bind<GameStateSetuper, IGameStateSetuper>();
    sub.Bind<GameStateFactory, IGameStateFactory>();
    sub.Bind<GameBootstrapper>();
  });
  BindLogger<GameBootstrapper>(container);
}

}  // namespace core
