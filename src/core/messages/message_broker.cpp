/*
 * Delivers each message synchronously through a list of streams, one for each type that was asked
 * for. Receiving creates a stream on first use; publishing walks the list and asks each stream's
 * type test whether it accepts the message.
 */
#include "core/messages/message_broker.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/container.h"

namespace core {
namespace {

/// The broker of the running game, which nobody can dispose.
class MessageBrokerService final : public AbstractMessageBroker {};

}  // namespace

void AbstractMessageBroker::Deliver(std::type_index publishedAs, const IMessage& message) {
  const std::type_index ownType = typeid(message);
  // The size is read anew on each pass, so a stream added by a handler is still reached, and a
  // disposal by a handler stops the walk.
  for (size_t i = 0; i < _notifiers.size() && !_isDisposed; ++i) {
    const Notifier& notifier = _notifiers[i];
    // The published type waits for the last step; serving it here too would deliver the message
    // twice.
    const bool isInterface = notifier.type != publishedAs && notifier.type != ownType;
    if (isInterface && notifier.accepts(message)) notifier.stream.Emit(message);
  }
  if (const Notifier* exact = Find(publishedAs); exact && !_isDisposed) exact->stream.Emit(message);
}

IMessageBrokerService::Stream AbstractMessageBroker::StreamOf(std::type_index type, Accepts accepts) {
  if (_isDisposed) throw std::logic_error("Cannot access a disposed object: MessageBroker");
  if (const Notifier* known = Find(type)) return known->stream;
  // The test is stored with the stream, because the type index alone cannot tell what a message
  // implements.
  return _notifiers.emplace_back(Notifier{type, accepts, {}}).stream;
}

AbstractMessageBroker::Notifier* AbstractMessageBroker::Find(std::type_index type) {
  const auto found = std::ranges::find(_notifiers, type, &Notifier::type);
  return found == _notifiers.end() ? nullptr : &*found;
}

void MessageBrokerInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<MessageBrokerService, IMessageBrokerService>();
}

void MessageInstaller::InstallBindings(runtime::Container& container) {
  container.Install<MessageBrokerInstaller>();
}

}  // namespace core
