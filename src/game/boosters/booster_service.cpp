/*
 * Connects booster types to their behaviours, starts them and tells which are endless. A request
 * enters through the service, which looks up the behaviour, lets it refuse, and otherwise hands
 * its task to the scope and returns. The infinity provider works apart from that path, switching
 * its flags on when an episode starts. The installer binds them all in one container, which
 * supplies the references their constructors ask for.
 */
#include "game/boosters/booster_service.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "game/boosters/booster_view_model.h"
#include "game/boosters/compass.h"
#include "game/boosters/hint.h"
#include "game/boosters/magnet.h"
#include "game/boosters/unlocking.h"

namespace game::boosters {
namespace {

using rewards::BoosterType;

class BoosterBehaviourProvider final : public IBoosterBehaviourProvider {
 public:
  BoosterBehaviourProvider(ClassicHintBehaviour& hint, MagnetBehaviour& magnet, CompassBehaviour& compass)
      : _hint(hint), _magnet(magnet), _compass(compass) {}

  IBoosterBehaviour& GetBehaviour(BoosterType boosterType) const override {
    switch (boosterType) {
      case BoosterType::Hint:
        return _hint;
      case BoosterType::Magnet:
        return _magnet;
      case BoosterType::Compass:
        return _compass;
    }
    // Reached when no case matches, such as for a number cast to the enumeration. With no default
    // label, compilers can warn about an enumerator that lacks a case.
    throw std::out_of_range(
        fmt::format("boosterType: there is no booster {}", static_cast<int>(boosterType)));
  }

 private:
  ClassicHintBehaviour& _hint;
  MagnetBehaviour& _magnet;
  CompassBehaviour& _compass;
};

class BoosterService final : public IBoosterService {
 public:
  BoosterService(IBoosterBehaviourProvider& behaviours, runtime::TaskScope& tasks)
      : _behaviours(behaviours), _tasks(tasks) {}

  bool TryExecute(BoosterType boosterType) override {
    IBoosterBehaviour& behaviour = _behaviours.GetBehaviour(boosterType);
    // Asked before Execute() is called, so a refusal creates no task.
    if (!behaviour.CanExecute()) return false;
    // The scope takes over the task, so true means that the booster was started, not that its
    // effect is over.
    _tasks.Start(behaviour.Execute());
    return true;
  }

 private:
  IBoosterBehaviourProvider& _behaviours;
  runtime::TaskScope& _tasks;
};

class BoosterInfinityModeProvider final : public IBoosterInfinityModeProvider,
                                          public core::MessageReceiver<episode::EpisodeStartedMessage> {
 public:
  BoosterInfinityModeProvider(core::IMessageBrokerService& broker, IBoosterUnlockByEpisodeProvider& unlocks)
      : MessageReceiver(broker), _unlocks(unlocks) {}

  const runtime::ReactiveProperty<bool>* IsInfinityModeFor(BoosterType boosterType) const override {
    // Looks up with find(), since operator[] would add the booster and so give it a mode. Map
    // entries stay where they are when others are added, so the pointer holds as long as the entry
    // does.
    const auto mode = _modes.find(boosterType);
    return mode == _modes.end() ? nullptr : &mode->second;
  }

 private:
  void OnReceive(const episode::EpisodeStartedMessage& message) override {
    // Flags are only switched on here, so one that is set stays set for the life of this provider.
    for (auto& [booster, isInfinite] : _modes)
      if (_unlocks.BoosterEpisodeIsUnlockingOrUnlockedBefore(message.EpisodeSettings) == booster)
        isInfinite.Set(true);
  }

  IBoosterUnlockByEpisodeProvider& _unlocks;
  /// A booster listed here is endless in the episode that introduces it. The game lists none.
  std::map<BoosterType, runtime::ReactiveProperty<bool>> _modes;
};

}  // namespace

void BoostersGameInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<MarkableFounder, IMarkableFounder>();
  // The behaviours are bound as their own classes because the provider's constructor asks for each
  // by class.
  container.Bind<ClassicHintBehaviour>();
  container.Bind<MagnetBehaviour>();
  container.Bind<CompassBehaviour>();
  container.Bind<BoosterBehaviourProvider, IBoosterBehaviourProvider>();
  container.Bind<BoosterService, IBoosterService>();
  container.Bind<BoosterViewModel::Factory>();
  container.Bind<BoosterInfinityModeProvider, IBoosterInfinityModeProvider>();
}

}  // namespace game::boosters
