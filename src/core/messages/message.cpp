/*
 * Builds the button message whose placement is derived from runtime type information.
 */
#include "core/messages/message.h"

#include "runtime/class_name.h"

namespace core {

MessageActionButton MessageActionButton::ForClass(const std::type_info& type) {
  return MessageActionButton(runtime::SimpleClassName(type));
}

}  // namespace core
