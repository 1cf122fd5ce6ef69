#pragma once

#include <dbus/dbus.h>

#include <string_view>

// Shows the message as a passing desktop notification, under the window's title, through the notification
// service on the session's D-Bus, named for taktzeit's desktop entry; without a session bus, nothing. Nothing
// is waited for.
void notifyOnDesktop(std::u16string_view message);

// The call to the notification service that shows the message, for a while; the caller unrefs it.
DBusMessage* notificationCall(std::u16string_view message);
