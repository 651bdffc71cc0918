#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/messages/message.h"

namespace game::dialogues {

/// A voiced line starts or is cut short; the placement names its clip.
class MessagePhrase final : public core::IMessagePlacement {
 public:
  MessagePhrase(std::string placement, bool isStopped)
      : IsStopped(isStopped), _placement(std::move(placement)) {}

  std::string_view Placement() const override { return _placement; }

  bool IsStopped;

 private:
  std::string _placement;
};

}  // namespace game::dialogues
