#include "app/CommandLine.h"

#include <QDir>
#include <QSet>

namespace CommandLine {

namespace {

// Qt's options that take a value, and those that take none.
const QSet<QString> qtWithValue = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("display"),       QStringLiteral("session"),
    QStringLiteral("style"),         QStringLiteral("stylesheet"),
    QStringLiteral("name"),          QStringLiteral("title"),
    QStringLiteral("geometry"),      QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
};
const QSet<QString> qtFlags = {QStringLiteral("reverse"), QStringLiteral("nograb"),
                               QStringLiteral("dograb"), QStringLiteral("sync"),
                               QStringLiteral("widgetcount")};

// "-platform", "--platform" and "--platform=x" all name Qt's option "platform".
QString qtOptionName(const QString &arg, bool *inlineValue)
{
    QString name = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    *inlineValue = eq >= 0;
    if (eq >= 0)
        name.truncate(eq);
    return name;
}

Request failed(Problem problem, const QString &offending)
{
    Request r;
    r.action = Action::Error;
    r.problem = problem;
    r.offending = offending;
    return r;
}

Action actionOf(const QString &arg)
{
    if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h"))
        return Action::Help;
    if (arg == QStringLiteral("--version") || arg == QStringLiteral("-v"))
        return Action::Version;
    if (arg == QStringLiteral("--show"))
        return Action::Show;
    if (arg == QStringLiteral("--hide"))
        return Action::Hide;
    if (arg == QStringLiteral("--toggle"))
        return Action::Toggle;
    if (arg == QStringLiteral("--quit"))
        return Action::Quit;
    return Action::Error;
}

QString lineOf(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString hintText(bool russian)
{
    return russian ? QStringLiteral("По команде «plumka --help» можно получить "
                                    "дополнительную информацию.")
                   : QStringLiteral("Try 'plumka --help' for more information.");
}

} // namespace

Request parse(const QStringList &arguments, const QString &workingFolder)
{
    Request r;
    QString action; // the argument that chose the action
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (!optionsEnd && arg == QStringLiteral("--")) {
            optionsEnd = true;
            continue;
        }
        if (optionsEnd || !arg.startsWith(QLatin1Char('-')) || arg == QStringLiteral("-")) {
            if (!r.file.isEmpty())
                return failed(Problem::TwoFiles, arg);
            if (arg.isEmpty())
                continue;
            r.file = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(arg));
            continue;
        }
        const Action a = actionOf(arg);
        if (a == Action::Help || a == Action::Version) {
            r.action = a; // answered at once, whatever else stands there
            return r;
        }
        if (a != Action::Error) {
            if (!action.isEmpty() && action != arg)
                return failed(Problem::TwoActions, arg);
            action = arg;
            r.action = a;
            continue;
        }
        bool inlineValue = false;
        const QString name = qtOptionName(arg, &inlineValue);
        if (qtFlags.contains(name) && !inlineValue)
            continue;
        if (qtWithValue.contains(name)) {
            if (!inlineValue && ++i >= arguments.size())
                return failed(Problem::MissingValue, arg);
            continue;
        }
        // A help request anywhere wins over a mistake before it.
        for (qsizetype j = i + 1; j < arguments.size() && arguments[j] != QStringLiteral("--");
             ++j) {
            const Action later = actionOf(arguments[j]);
            if (later == Action::Help || later == Action::Version) {
                r.action = later;
                return r;
            }
        }
        return failed(Problem::UnknownOption, arg);
    }
    if (r.action == Action::Quit && !r.file.isEmpty())
        return failed(Problem::QuitWithFile, r.file);
    // Refused here, at once: the running copy would let it go unanswered.
    if (encodedFileBytes(r.file) > maxFileBytes)
        return failed(Problem::FileTooLong, r.file);
    return r;
}

bool russian(const QString &lcAll, const QString &lcMessages, const QString &lang)
{
    for (const QString &value : {lcAll, lcMessages, lang}) {
        if (!value.isEmpty())
            return value.startsWith(QStringLiteral("ru"));
    }
    return false;
}

QString helpText(bool russian)
{
    if (russian)
        return QStringLiteral(
            "Использование: plumka [ПАРАМЕТР] [ФАЙЛ]\n"
            "Записная книжка на рабочем столе: страницы с оформленным текстом.\n"
            "\n"
            "  ФАЙЛ          открыть файл RTF как текущую страницу (текстовый файл\n"
            "                становится новой страницей)\n"
            "      --show    показать окна запущенной Plumka (или запустить её)\n"
            "      --hide    спрятать запущенную Plumka в трей\n"
            "      --toggle  показать или спрятать запущенную Plumka (или запустить её)\n"
            "      --quit    сохранить страницу и завершить запущенную Plumka\n"
            "  -h, --help    показать эту справку и выйти\n"
            "  -v, --version показать версию и выйти\n"
            "\n"
            "Если Plumka уже работает с той же папкой, повторный запуск передаёт ей\n"
            "файл и команду и показывает её окна.\n");
    return QStringLiteral(
        "Usage: plumka [OPTION] [FILE]\n"
        "A rich-text notebook that stays at hand on the desktop.\n"
        "\n"
        "  FILE          open an RTF file as the current page (a plain-text file\n"
        "                becomes a new page)\n"
        "      --show    show the running Plumka's windows (or start it)\n"
        "      --hide    hide the running Plumka to the notification area\n"
        "      --toggle  show or hide the running Plumka (or start it)\n"
        "      --quit    save the page and end the running Plumka\n"
        "  -h, --help    display this help and exit\n"
        "  -v, --version output version information and exit\n"
        "\n"
        "When Plumka already runs on the same folder, a second start hands it the\n"
        "file and the command and brings its windows forward.\n");
}

QString versionText(const QString &version, bool russian)
{
    return QStringLiteral("Plumka %1\n").arg(version) +
           (russian ? QStringLiteral("Лицензия GPLv3+: GNU GPL версии 3 или более поздней.\n")
                    : QStringLiteral("License GPLv3+: GNU GPL version 3 or later.\n"));
}

QString errorText(const Request &request, bool russian)
{
    const QString arg = lineOf(request.offending);
    QString line;
    switch (request.problem) {
    case Problem::None:
        return QString();
    case Problem::UnknownOption:
        line = russian ? QStringLiteral("неизвестный параметр «%1»")
                       : QStringLiteral("unrecognized option '%1'");
        break;
    case Problem::MissingValue:
        line = russian ? QStringLiteral("параметру «%1» нужно значение")
                       : QStringLiteral("option '%1' requires an argument");
        break;
    case Problem::TwoFiles:
        line = russian ? QStringLiteral("можно открыть только один файл, лишний: «%1»")
                       : QStringLiteral("only one file can be opened, extra: '%1'");
        break;
    case Problem::TwoActions:
        line = russian ? QStringLiteral("можно дать только одну команду, лишняя: «%1»")
                       : QStringLiteral("only one command can be given, extra: '%1'");
        break;
    case Problem::QuitWithFile:
        line = russian ? QStringLiteral("--quit не открывает файлов: «%1»")
                       : QStringLiteral("--quit opens no file: '%1'");
        break;
    case Problem::FileTooLong:
        line = (russian ? QStringLiteral("слишком длинный путь к файлу (%1 байт, можно не больше "
                                         "%2): «%3…»")
                        : QStringLiteral("file path too long (%1 bytes, at most %2): '%3...'"))
                   .arg(encodedFileBytes(request.offending))
                   .arg(maxFileBytes)
                   .arg(arg.left(60));
        return QStringLiteral("plumka: ") + line + QLatin1Char('\n') + hintText(russian) +
               QLatin1Char('\n');
    }
    return QStringLiteral("plumka: ") + line.arg(arg) + QLatin1Char('\n') + hintText(russian) +
           QLatin1Char('\n');
}

} // namespace CommandLine
