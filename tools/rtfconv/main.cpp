// rtfconv: loads page files the way the program does.
//   rtfconv --text FILE      prints the plain text (UTF-8)
//   rtfconv --resave IN OUT  loads IN and saves it as OUT
//   rtfconv --journal FILE   prints the plain text a recovery journal gives back
#include "storage/JournalFormat.h"
#include "text/RtfFile.h"
#include "text/RtfReader.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

namespace {

int usage()
{
    std::fputs("usage: rtfconv --text FILE | --resave IN OUT | --journal FILE\n", stderr);
    return 2;
}

int failed(const char *what, const QString &path, const QString &error)
{
    std::fprintf(stderr, "rtfconv: cannot %s %s: %s\n", what, qUtf8Printable(path),
                 qUtf8Printable(error));
    return 1;
}

// Ends without tearing the document down piece by piece: for a big page that takes a tenth
// of the run, and the system takes the memory back at once.
int finished()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return 1;
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    // QTextDocument needs a GUI application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();

    QTextDocument document;
    QString error;
    if (args.size() == 3 && args.at(1) == QLatin1String("--text")) {
        if (!RtfFile::load(args.at(2), &document, &error))
            return failed("read", args.at(2), error);
        const QByteArray text = document.toPlainText().toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fputc('\n', stdout);
        return finished();
    }
    if (args.size() == 4 && args.at(1) == QLatin1String("--resave")) {
        if (!RtfFile::load(args.at(2), &document, &error))
            return failed("read", args.at(2), error);
        if (!RtfFile::save(document, args.at(3), &error))
            return failed("write", args.at(3), error);
        return 0;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("--journal")) {
        QFile file(args.at(2));
        if (!file.open(QIODevice::ReadOnly))
            return failed("read", args.at(2), file.errorString());
        const JournalFormat::Contents journal = JournalFormat::parse(file.readAll());
        if (journal.status != JournalFormat::Contents::Ok)
            return failed("use", args.at(2), QStringLiteral("not a readable journal"));
        RtfReader::read(journal.text, &document);
        const QByteArray text = document.toPlainText().toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    return usage();
}
