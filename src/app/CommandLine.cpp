#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTranslator>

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
    // For "--platform=x" the name is "platform=x" here, so eq is 8 and the cut leaves "platform".
    // In "--=x" eq is 0 and the name becomes empty, which is in neither set, so parse() reports an
    // unknown option.
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    *inlineValue = eq >= 0;
    if (eq >= 0)
        name.truncate(eq);
    return name;
}

// Starts from a fresh Request, so a file or command gathered before the mistake does not reach the
// caller.
Request failed(Problem problem, const QString &offending)
{
    Request r;
    r.action = Action::Error;
    r.problem = problem;
    r.offending = offending;
    return r;
}

// Error means only "not a command of ours" here: parse() goes on to try the argument as a Qt
// option. The match is exact, so "--show=1" and "-help" are not commands.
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

// An argument may contain a newline, which would break the one-line error in two.
QString lineOf(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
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
        if (arg == QStringLiteral("--export")) {
            if (!action.isEmpty())
                return failed(Problem::TwoActions, arg);
            if (!r.file.isEmpty())
                return failed(Problem::TwoFiles, r.file);
            if (i + 2 >= arguments.size() || arguments[i + 1].isEmpty() ||
                arguments[i + 2].isEmpty())
                return failed(Problem::MissingValue, arg);
            action = arg;
            r.action = Action::Export;
            r.file = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(arguments[++i]));
            r.exportTo = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(arguments[++i]));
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

QString text(const QTranslator *translator, const char *source)
{
    const QString translated =
        translator ? translator->translate("CommandLine", source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString helpText(const QTranslator *translator)
{
    return text(translator,
                QT_TRANSLATE_NOOP("CommandLine",
                                  "Использование: plumka [ПАРАМЕТР] [ФАЙЛ]\n"
                                  "Записная книжка на рабочем столе: страницы с оформленным текстом.\n"
                                  "\n"
                                  "  ФАЙЛ          открыть файл RTF как текущую страницу (текстовый файл\n"
                                  "                становится новой страницей)\n"
                                  "      --show    показать окна запущенной Plumka (или запустить её)\n"
                                  "      --hide    спрятать запущенную Plumka в трей\n"
                                  "      --toggle  показать или спрятать запущенную Plumka (или запустить её)\n"
                                  "      --quit    сохранить страницу и завершить запущенную Plumka\n"
                                  "      --export СТРАНИЦА.rtf ФАЙЛ\n"
                                  "                сохранить страницу как текст, HTML, Markdown, ODT или PDF\n"
                                  "                (по окончанию имени ФАЙЛА: .txt .html .md .odt .pdf)\n"
                                  "  -h, --help    показать эту справку и выйти\n"
                                  "  -v, --version показать версию и выйти\n"
                                  "\n"
                                  "Если Plumka уже работает с той же папкой, повторный запуск передаёт ей\n"
                                  "файл и команду и показывает её окна.\n"));
}

QString versionText(const QString &version, const QTranslator *translator)
{
    return QStringLiteral("Plumka %1\n").arg(version) +
           text(translator, QT_TRANSLATE_NOOP("CommandLine",
                                              "Лицензия GPLv3+: GNU GPL версии 3 или более поздней.")) +
           QLatin1Char('\n');
}

QString errorText(const Request &request, const QTranslator *translator)
{
    const QString arg = lineOf(request.offending);
    const QString hint = text(translator, QT_TRANSLATE_NOOP("CommandLine",
                                                            "По команде «plumka --help» можно "
                                                            "получить дополнительную информацию."));
    const char *line = nullptr;
    switch (request.problem) {
    case Problem::None:
        return QString();
    case Problem::UnknownOption:
        line = QT_TRANSLATE_NOOP("CommandLine", "неизвестный параметр «%1»");
        break;
    case Problem::MissingValue:
        line = QT_TRANSLATE_NOOP("CommandLine", "параметру «%1» нужно значение");
        break;
    case Problem::TwoFiles:
        line = QT_TRANSLATE_NOOP("CommandLine", "можно открыть только один файл, лишний: «%1»");
        break;
    case Problem::TwoActions:
        line = QT_TRANSLATE_NOOP("CommandLine", "можно дать только одну команду, лишняя: «%1»");
        break;
    case Problem::QuitWithFile:
        line = QT_TRANSLATE_NOOP("CommandLine", "--quit не открывает файлов: «%1»");
        break;
    case Problem::FileTooLong:
        return QStringLiteral("plumka: ") +
               text(translator, QT_TRANSLATE_NOOP("CommandLine",
                                                  "слишком длинный путь к файлу (%1 байт, можно "
                                                  "не больше %2): «%3…»"))
                   .arg(encodedFileBytes(request.offending))
                   .arg(maxFileBytes)
                   .arg(arg.left(60)) +
               QLatin1Char('\n') + hint + QLatin1Char('\n');
    }
    return QStringLiteral("plumka: ") + text(translator, line).arg(arg) + QLatin1Char('\n') +
           hint + QLatin1Char('\n');
}

} // namespace CommandLine
