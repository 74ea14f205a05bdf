#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The program's command line, read before anything else runs: what the caller asked for,
// or what was wrong with it. Qt's own options (-platform, -display, -session ...) are left
// for Qt.
namespace CommandLine {

enum class Action {
    Start,   // start, or bring the running copy forward
    Show,    // show the running copy's windows (starting one when none runs)
    Hide,    // hide the running copy to the notification area
    Toggle,  // hide a shown copy, show a hidden one (starting one when none runs)
    Quit,    // end the running copy as its "Выход" does
    Help,    // print the options and end
    Version, // print the version and end
    Export,  // write the page `file` to `exportTo` in the format of its ending, and end
    Error    // print what is wrong and a hint, end with status 2
};

enum class Problem {
    None,
    UnknownOption,
    MissingValue,
    TwoFiles,
    TwoActions,
    QuitWithFile,
    FileTooLong, // more than a request to the running copy may carry
};

// The most a request may hold on its way to the running copy (the channel lets a longer
// one go unanswered).
constexpr qsizetype maxMessage = 64 * 1024;
// The most the file's path may take of it, encoded.
constexpr qsizetype maxFileBytes = maxMessage - 1024;

struct Request
{
    Action action = Action::Start;
    // The file to open as the current page, made absolute against the caller's folder;
    // empty when none was given.
    QString file;
    // The file --export writes, made absolute like `file`.
    QString exportTo;
    Problem problem = Problem::None;
    QString offending; // the argument the problem is about
};

// `arguments` without the program's name; `workingFolder` is the caller's folder.
Request parse(const QStringList &arguments, const QString &workingFolder);

// The command line's texts, in Russian as written or as `translator` translates them (the
// context "CommandLine"). They are printed before any application object exists, so the
// translation is a QTranslator loaded for them alone rather than one installed; a null or
// empty one keeps the Russian.
QString text(const QTranslator *translator, const char *source);
QString helpText(const QTranslator *translator);
QString versionText(const QString &version, const QTranslator *translator);
// The one-line error and the hint to --help, for a request that failed.
QString errorText(const Request &request, const QTranslator *translator);

// A request travels to the running copy as text lines, and back.
QByteArray encode(const Request &request, const QByteArray &startupId);
// The bytes a file's path takes in a request.
qsizetype encodedFileBytes(const QString &file);
bool decode(const QByteArray &bytes, Request *request, QByteArray *startupId);

} // namespace CommandLine
