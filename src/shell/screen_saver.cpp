/*
 * Sends one call to the screen saver service on the session bus without waiting for a reply, or
 * nothing where no bus address is set.
 */
#include "shell/screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace morvane {

void inhibitScreenSaver() {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage inhibit =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    inhibit.setArguments({"Morvane", "修炼中"});
    QDBusConnection::sessionBus().send(inhibit);
}

} // namespace morvane
