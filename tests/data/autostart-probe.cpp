#include "platform/XdgAutostart.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// The autostart entry for the install check, which drives it from the shell:
//   autostart-probe CONFIG_HOME EXECUTABLE PLUMKA_HOME on|off|state
// "on" and "off" write and remove the entry (status 1 when that fails); "state" prints
// whether the desktop would start the program.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    XdgAutostart autostart(args[1], args[2], args[3]);
    const QString command = args[4];
    if (command == QLatin1String("state")) {
        std::puts(autostart.isOn() ? "on" : "off");
        return 0;
    }
    if (command != QLatin1String("on") && command != QLatin1String("off"))
        return 2;
    return autostart.setOn(command == QLatin1String("on")) ? 0 : 1;
}
