// rtfbench: load and save throughput of the RTF reader and writer on generated pages of
// formatted Cyrillic and Latin text, run by hand.
//   rtfbench [--keep DIR]     DIR receives the generated pages (page-1mb.rtf, page-20mb.rtf)
//   rtfbench --read FILE...   each stage of reading the files: tokens, the reader alone, the
//                             whole load and the bare document's baseline
//   rtfbench --cyrillic FILE  writes the generated 20 MB page (Cyrillic as \'hh) to FILE
#include "BenchTiming.h"
#include "ReaderFigures.h"
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocument>

#include <cstdio>
#include <sys/resource.h>

namespace {

long maxRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

QByteArray cp1251Hex(const QString &text)
{
    static const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        const int i = letters.indexOf(c.toLower());
        // а..я are 0xe0..0xff in Windows-1251, ё is 0xb8; capitals 0x20 lower.
        int byte = c == u'ё' ? 0xb8 : c == u'Ё' ? 0xa8 : 0xe0 + (i > 6 ? i - 1 : i);
        if (c.isUpper() && c != u'Ё')
            byte -= 0x20;
        out.append("\\'" + QByteArray::number(byte, 16));
    }
    return out;
}

// A page as the Windows rich edit control writes it: Cyrillic as \'hh, Latin as is, and
// a change of bold, italic, underline, colour or font every few words.
QByteArray generatePage(qsizetype targetBytes)
{
    static const QStringList cyrillic = {
        QStringLiteral("Привет"), QStringLiteral("заметка"), QStringLiteral("страница"),
        QStringLiteral("купить"), QStringLiteral("хлеб"), QStringLiteral("молоко"),
        QStringLiteral("встреча"), QStringLiteral("завтра"), QStringLiteral("ёжик"),
        QStringLiteral("Работа"), QStringLiteral("позвонить"), QStringLiteral("срочно")};
    static const QStringList latin = {QStringLiteral("meeting"), QStringLiteral("notes"),
                                      QStringLiteral("Linux"), QStringLiteral("release"),
                                      QStringLiteral("v2.5"), QStringLiteral("e-mail")};
    static const char *const formats[] = {"\\b ", "\\b0 ", "\\i ", "\\i0 ", "\\ul ",
                                          "\\ulnone ", "\\cf1 ", "\\cf0 ", "\\f1 ", "\\f0 ",
                                          "\\fs24 ", "\\fs17 "};
    QRandomGenerator random(42);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil"
                     "\\fcharset204 MS Sans Serif;}{\\f1\\fnil\\fcharset204 Arial;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\viewkind4\\uc1\\pard\\f0\\fs17 ";
    rtf.reserve(targetBytes + 4096);
    while (rtf.size() < targetBytes) {
        const int words = 5 + int(random.bounded(40));
        for (int w = 0; w < words; ++w) {
            if (random.bounded(6) == 0)
                rtf += formats[random.bounded(int(std::size(formats)))];
            rtf += random.bounded(4) == 0 ? latin.at(random.bounded(int(latin.size()))).toLatin1()
                                          : cp1251Hex(cyrillic.at(random.bounded(int(cyrillic.size()))));
            rtf += ' ';
        }
        rtf += random.bounded(10) == 0 ? "\\par\r\n\\par\r\n" : "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

void bench(const char *name, const QByteArray &rtf, int runs, const QString &keepDir)
{
    if (!keepDir.isEmpty()) {
        QFile f(QDir(keepDir).filePath(QStringLiteral("page-%1.rtf").arg(QLatin1String(name))));
        if (f.open(QIODevice::WriteOnly))
            f.write(rtf);
    }
    const double mb = rtf.size() / 1e6;
    QTextDocument document;
    const Timing load = median(runs, [&] { RtfReader::read(rtf, &document); });
    const long rssAfterLoad = maxRssMb();
    QByteArray saved;
    const Timing save = median(runs, [&] { saved = RtfWriter::write(document); });
    std::printf("%s: %.2f MB of RTF, %lld characters, %d paragraphs\n", name, mb,
                qlonglong(document.characterCount()), document.blockCount());
    std::printf("  load  %8.1f ms wall %8.1f ms CPU  %6.1f MB/s (CPU)\n", load.wallMs, load.cpuMs,
                mb / load.cpuMs * 1000);
    std::printf("  save  %8.1f ms wall %8.1f ms CPU  %6.1f MB/s (CPU), %.2f MB written\n",
                save.wallMs, save.cpuMs, mb / save.cpuMs * 1000, saved.size() / 1e6);
    std::printf("  max RSS %ld MB after the loads, %ld MB after the saves\n", rssAfterLoad,
                maxRssMb());
    // The editor's document has a layout that lays out every change; setting the same
    // text as plain text shows what that costs without the reader.
    QTextDocument laidOut;
    laidOut.documentLayout();
    const Timing layoutLoad = median(runs, [&] { RtfReader::read(rtf, &laidOut); });
    const QString text = document.toPlainText();
    const Timing layoutPlain = median(runs, [&] { laidOut.setPlainText(text); });
    QTextDocument unlaid;
    RtfReader::read(rtf, &unlaid);
    const Timing layoutOnly = median(1, [&] {
        unlaid.documentLayout();
        (void)unlaid.size();
    });
    std::printf("  with a layout: load %8.1f ms CPU; laying out the loaded page alone %8.1f ms CPU;"
                " setPlainText of its text %8.1f ms CPU\n",
                layoutLoad.cpuMs, layoutOnly.cpuMs, layoutPlain.cpuMs);
    std::fflush(stdout);
    // The tokens alone, the reader alone and the bare document beside the load.
    printReaderFigures(name, rtf, runs);
}

int readFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "rtfbench: cannot read %s\n", qPrintable(path));
            return 1;
        }
        printReaderFigures(qPrintable(QFileInfo(path).fileName()), f.readAll(), 3);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--read"))
        return readFiles(args.mid(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--cyrillic")) {
        QFile f(args.at(2));
        return f.open(QIODevice::WriteOnly) && f.write(generatePage(20000000)) > 0 ? 0 : 1;
    }
    const QString keepDir = args.size() == 3 && args.at(1) == QLatin1String("--keep") ? args.at(2)
                                                                                       : QString();
    std::printf("max RSS at start %ld MB\n", maxRssMb());
    bench("1mb", generatePage(1000000), 7, keepDir);
    bench("20mb", generatePage(20000000), 3, keepDir);
    return 0;
}
