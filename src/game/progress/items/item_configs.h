#pragma once

#include <array>
#include <string>
#include <variant>

#include "runtime/enum_names.h"

// What the game reads about the tappable things of an episode's scene.
namespace game::progress {

enum class ProducingType {
  /// It plays its tap animation and shows the one item it holds.
  AnimatorTap = 1,
  /// Each tap releases a copy of its item, which moves to the next target point.
  MoveToPoint = 2,
};
enum class UserInteractionType { Click = 1, LongTap = 2 };
enum class DecorInteractableEntity { Animal = 1 };

constexpr auto EnumNames(ProducingType) {
  using enum ProducingType;
  return std::to_array<runtime::EnumName<ProducingType>>(
      {{AnimatorTap, "AnimatorTap"}, {MoveToPoint, "MoveToPoint"}});
}
constexpr auto EnumNames(UserInteractionType) {
  using enum UserInteractionType;
  return std::to_array<runtime::EnumName<UserInteractionType>>({{Click, "Click"}, {LongTap, "LongTap"}});
}
constexpr auto EnumNames(DecorInteractableEntity) {
  return std::to_array<runtime::EnumName<DecorInteractableEntity>>(
      {{DecorInteractableEntity::Animal, "Animal"}});
}

struct SearchedItemConfig {
  std::string SearchedItemId;
};

/// Only the two IDs are saved: in a resumed episode the other members are 0, so ask the view.
struct ProducerConfig {
  ProducerConfig() = default;
  /// An `AnimatorTap` producer holds one item, whatever `count` says.
  ProducerConfig(std::string id, std::string searchedItemId, progress::ProducingType producingType, int count,
                 progress::UserInteractionType userInteractionType);

  void Describe(auto& member) {
    member("ID", ID);
    member("SearchedItemId", SearchedItemId);
  }

  std::string ID;
  std::string SearchedItemId;
  progress::ProducingType ProducingType{};
  progress::UserInteractionType UserInteractionType{};
  int TotalCount = 0;
};

struct DecorInteractableConfig {
  std::string ID;
  DecorInteractableEntity Entity{};
};

using IItemHolderConfig = std::variant<SearchedItemConfig, ProducerConfig>;

/// The item that the configured object is or holds.
const std::string& SearchedItemIdOf(const IItemHolderConfig& config);

/// Implemented by the components that are, or hold, a searched item.
class IItemHolderView {
 public:
  virtual ~IItemHolderView() = default;
  /// Reads settings alone, because it is also asked of a dormant template.
  virtual IItemHolderConfig CreateConfigFromView() const = 0;
};

}  // namespace game::progress
