/*
 * Shows and closes notifications by calling the session bus's notification service through
 * libdbus. `Show` and `Close` each build a message and pass it to `Send`, which connects when
 * needed and waits for the reply. The id in the reply to `Show` is the handle that `Close` takes
 * later.
 */
#include "platform/desktop_notifier.h"

#include <dbus/dbus.h>

#include "runtime/log.h"

namespace platform {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";
// The calling thread blocks for up to this long on each call.
constexpr int kReplyTimeoutMs = 500;
constexpr dbus_uint32_t kReplacesNone = 0;
constexpr dbus_int32_t kDefaultExpiry = -1;

// A private connection has to be closed before its last reference is dropped; a message only needs
// the latter.
struct BusDeleter {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
  void operator()(DBusConnection* bus) const {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }
};
using Message = std::unique_ptr<DBusMessage, BusDeleter>;

Message NewCall(const char* method) {
  // The service name serves as both the destination and the interface, as the two are the same
  // here.
  return Message(dbus_message_new_method_call(kService, kObject, kService, method));
}

// Invalid text is replaced, so the rest of the notification still goes out.
void AppendText(DBusMessageIter& arguments, const std::string& text) {
  // libdbus ends the process over anything that is not UTF-8.
  const char* valid = dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
  // libdbus wants the address of the value, which for a string is a pointer to the `char` pointer.
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&valid));
}

// The container must be closed before anything else is appended to the outer message.
void AppendEmptyArray(DBusMessageIter& arguments, const char* elementType) {
  DBusMessageIter array;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementType, &array);
  dbus_message_iter_close_container(&arguments, &array);
}

class DesktopNotifier final : public INotifier {
 public:
  explicit DesktopNotifier(std::string applicationName) : _applicationName(std::move(applicationName)) {}

  // The arguments must keep this order and these types, because `Notify` has a fixed signature:
  // name, replaced id, icon, title, text, actions, hints, expiry.
  std::optional<Handle> Show(const engine::Notification& notification) override {
    const Message call = NewCall("Notify");
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    AppendText(arguments, _applicationName);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &kReplacesNone);
    AppendText(arguments, notification.largeIcon);
    AppendText(arguments, notification.title);
    AppendText(arguments, notification.text);
    AppendEmptyArray(arguments, "s");     // actions
    AppendEmptyArray(arguments, "{sv}");  // hints
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &kDefaultExpiry);

    Handle shown = 0;
    const Message reply = Send(call);
    // A missing reply, or one without an unsigned id, counts as not shown.
    if (reply && dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &shown, DBUS_TYPE_INVALID))
      return shown;
    runtime::LogDebug("No notification service took the reminder {}", notification.id);
    return std::nullopt;
  }

  void Close(Handle shown) override {
    const Message call = NewCall("CloseNotification");
    dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &shown, DBUS_TYPE_INVALID);
    Send(call);
  }

 private:
  /// Null when there is no bus, no service or no timely answer.
  Message Send(const Message& call) {
    // The connection is made on first use and then kept. A failed attempt leaves `_bus` null, so
    // the next call tries again.
    if (!_bus) _bus.reset(dbus_bus_get_private(DBUS_BUS_SESSION, nullptr));
    if (!_bus) return nullptr;
    // By default libdbus ends the process when a connection obtained this way is lost.
    dbus_connection_set_exit_on_disconnect(_bus.get(), false);
    return Message(
        dbus_connection_send_with_reply_and_block(_bus.get(), call.get(), kReplyTimeoutMs, nullptr));
  }

  std::string _applicationName;
  std::unique_ptr<DBusConnection, BusDeleter> _bus;
};

}  // namespace

std::unique_ptr<INotifier> MakeDesktopNotifier(std::string applicationName) {
  return std::make_unique<DesktopNotifier>(std::move(applicationName));
}

}  // namespace platform
