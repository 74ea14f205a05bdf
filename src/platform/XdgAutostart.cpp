#include "platform/XdgAutostart.h"

#include "platform/SafeSave.h"
#include "platform/XdgBaseFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The value of `key` in the [Desktop Entry] group, or an empty text.
QString entryValue(const QByteArray &text, const QByteArray &key)
{
    bool inEntry = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.startsWith(key)) {
            // What follows the key must be an equals sign, so a longer key with the same beginning
            // is passed over: "Hidden = true" leaves "= true" and gives "true", while "HiddenX=1"
            // leaves "X=1" and the search goes on. The first match wins.
            const QByteArray rest = line.mid(key.size()).trimmed();
            if (rest.startsWith('='))
                return QString::fromUtf8(rest.mid(1).trimmed());
        }
    }
    return {};
}

// Values of the file escape a backslash and line breaks, the Exec line included.
QString stringValue(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return value;
}

} // namespace

XdgAutostart::XdgAutostart(const QString &configHome, const QString &executable,
                           const QString &plumkaHome)
    : m_filePath(QDir(configHome).filePath(QStringLiteral("autostart/plumka.desktop"))),
      m_executable(executable), m_plumkaHome(plumkaHome)
{
}

XdgAutostart XdgAutostart::fromEnvironment()
{
    const QString config = xdgBaseFolder(qEnvironmentVariable("XDG_CONFIG_HOME"),
                                         QDir::homePath(), QStringLiteral(".config"));
    // A relative folder is made absolute, as the session may start the entry from another working
    // folder. An empty value stays empty, since QDir would take it for the current folder.
    QString home = qEnvironmentVariable("PLUMKA_HOME");
    if (!home.isEmpty())
        home = QDir(home).absolutePath();
    return XdgAutostart(config, QCoreApplication::applicationFilePath(), home);
}

// The desktop's session settings switch an entry off without removing it.
bool XdgAutostart::isOn() const
{
    QFile file(m_filePath);
    if (!QFileInfo(m_filePath).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(64 * 1024);
    // A missing key gives an empty text, which equals neither word, so an entry without these
    // lines counts as on.
    return entryValue(text, "Hidden").compare(QLatin1String("true"), Qt::CaseInsensitive) != 0 &&
           entryValue(text, "X-GNOME-Autostart-enabled")
                   .compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

bool XdgAutostart::setOn(bool on)
{
    // Switching off what is already absent is a success.
    if (!on)
        return !QFileInfo::exists(m_filePath) || QFile::remove(m_filePath);
    if (!QDir().mkpath(QFileInfo(m_filePath).path()))
        return false;
    // The new text has no Hidden line and enables the GNOME key, so switching on also undoes an
    // entry the desktop had switched off.
    return SafeSave::write(m_filePath, entryText(m_executable, m_plumkaHome));
}

QByteArray XdgAutostart::entryText(const QString &executable, const QString &plumkaHome)
{
    QString exec = execArgument(executable);
    if (!plumkaHome.isEmpty())
        exec = QStringLiteral("env ") + execArgument(QStringLiteral("PLUMKA_HOME=") + plumkaHome) +
               QLatin1Char(' ') + exec;
    // TryExec names the program itself: once it is removed, desktops skip the entry
    // instead of failing at every login. It is a plain value, not a command line.
    QString tryExec = stringValue(executable);
    if (tryExec.startsWith(QLatin1Char(' ')))
        tryExec.replace(0, 1, QStringLiteral("\\s"));
    exec = stringValue(exec);
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Plumka\n"
                                        "Comment=Notebook on the desktop\n"
                                        "Comment[ru]=Записная книжка на рабочем столе\n"
                                        "TryExec=%2\n"
                                        "Exec=%1\n"
                                        "Icon=plumka\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(exec, tryExec);
    return text.toUtf8();
}

// Reserved characters put the argument in double quotes, inside which ", `, $ and \ take a
// backslash; a literal % is doubled, as field codes start with it.
QString XdgAutostart::execArgument(const QString &argument)
{
    QString arg = argument;
    // A percent sign alone does not call for quotes: /a%b becomes /a%%b.
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument needs its quotes, or it would vanish from the line.
    const bool quote = arg.isEmpty() || std::any_of(arg.cbegin(), arg.cend(), [](QChar c) {
                           return reserved.contains(c);
                       });
    if (!quote)
        return arg;
    QString quoted;
    for (QChar c : std::as_const(arg)) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
