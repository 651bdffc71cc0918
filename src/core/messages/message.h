#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/common/date_time.h"
#include "runtime/enum_names.h"

// A message is a small record that inherits its interfaces, and reaches the subscribers of each.
// An interface inherits others virtually, so that a message may have several.
namespace core {

struct IMessage {
  virtual ~IMessage() = default;
};

struct IMessagePlacement : virtual IMessage {
  /// Where the message came from, or which sound it stands for.
  virtual std::string_view Placement() const = 0;
};

enum class AnalyticsEvent { InitializationApp, MissionStarted, MissionCompleted };

constexpr auto EnumNames(AnalyticsEvent) {
  using enum AnalyticsEvent;
  return std::to_array<runtime::EnumName<AnalyticsEvent>>({{InitializationApp, "InitializationApp"},
                                                           {MissionStarted, "MissionStarted"},
                                                           {MissionCompleted, "MissionCompleted"}});
}

struct IAnalyticsEventMessage : virtual IMessage {
  virtual AnalyticsEvent AnalyticsEventType() const = 0;
};

struct IMessageActionButton : virtual IMessagePlacement {};

struct IMessageSound : virtual IMessagePlacement {};

template <class T>
struct IMessageSoundWithParams : virtual IMessagePlacement {
  virtual const T& Param() const = 0;
};

struct AnalyticsPayload {};

template <class T>
struct IMessageAnalytics : virtual IMessagePlacement {
  virtual const T& Payload() const = 0;
};

struct IMessageTimeSpanTick : virtual IMessage {
  virtual TimeSpan Duration() const = 0;
};

struct IMessageAlertUpdate : virtual IMessage {};

/// A control was pressed; the placement is the control's class name.
class MessageActionButton final : public IMessageActionButton {
 public:
  explicit MessageActionButton(std::string placement) : _placement(std::move(placement)) {}

  /// Names the class that `invoker` really is, also when it is passed as one of its bases.
  template <class Invoker>
  static MessageActionButton Create(const Invoker& invoker) {
    return ForClass(typeid(invoker));
  }

  std::string_view Placement() const override { return _placement; }

 private:
  static MessageActionButton ForClass(const std::type_info& type);

  std::string _placement;
};

}  // namespace core
