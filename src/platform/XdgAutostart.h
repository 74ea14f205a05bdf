#pragma once

#include "platform/Autostart.h"

#include <QByteArray>
#include <QString>

// The XDG autostart entry "plumka.desktop" in $XDG_CONFIG_HOME/autostart (~/.config by
// default): the desktop starts the program at login while the file is there and not
// switched off by the desktop's own session settings. Whether the program then shows or
// goes to the notification area is its own setting "Загрузка в трей".
class XdgAutostart : public Autostart
{
public:
    // `executable` is what the entry starts; `plumkaHome`, when not empty, the program
    // folder the entry passes on as $PLUMKA_HOME.
    XdgAutostart(const QString &configHome, const QString &executable,
                 const QString &plumkaHome = {});
    // The running program, as the user's session sees it.
    static XdgAutostart fromEnvironment();

    QString filePath() const { return m_filePath; }
    bool isOn() const override;
    bool setOn(bool on) override;

    // The entry's text for that program.
    static QByteArray entryText(const QString &executable, const QString &plumkaHome);
    // One argument of an Exec line, quoted when it has to be.
    static QString execArgument(const QString &argument);

private:
    QString m_filePath;
    QString m_executable;
    QString m_plumkaHome;
};
