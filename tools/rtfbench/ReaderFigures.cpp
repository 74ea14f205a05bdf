#include "ReaderFigures.h"

#include "BenchTiming.h"
#include "RunRecorder.h"
#include "text/RtfParser.h"
#include "text/RtfReader.h"
#include "text/RtfTokenizer.h"

#include <QHash>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

// A format of its own for every distinct state, built before the timing: the baseline is
// what the document itself costs, one insertText per run with that run's format and one
// insertBlock per paragraph, in one edit block with the undo stack off.
QTextCharFormat bareFormat(const RtfCharState &chars)
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Font %1").arg(chars.font)});
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    if (chars.foreground > 0)
        format.setForeground(QColor::fromRgb(QRgb(0x102030 * chars.foreground)));
    return format;
}

void printLine(const char *what, const Timing &t, double mb, const QByteArray &extra = {})
{
    std::printf("  %-8s %8.1f ms wall %8.1f ms CPU %7.1f MB/s (CPU)%s\n", what, t.wallMs, t.cpuMs,
                mb / t.cpuMs * 1000, extra.constData());
}

} // namespace

void printReaderFigures(const char *name, const QByteArray &rtf, int runs)
{
    const double mb = rtf.size() / 1e6;
    qsizetype tokens = 0;
    const Timing tokenize = median(runs, [&] {
        tokens = 0;
        RtfTokenizer tokenizer(rtf);
        while (tokenizer.next().type != RtfToken::End)
            ++tokens;
    });
    qsizetype characters = 0;
    qsizetype textRuns = 0;
    qsizetype paragraphs = 0;
    const Timing reader = median(runs, [&] {
        RunRecorder counter(false);
        RtfParser(rtf, &counter).run();
        characters = counter.characters;
        textRuns = counter.runs;
        paragraphs = counter.paragraphs;
    });
    QTextDocument document;
    const Timing load = median(runs, [&] { RtfReader::read(rtf, &document); });

    RunRecorder recorder(true);
    RtfParser(rtf, &recorder).run();
    QHash<RtfCharState, QTextCharFormat> formats;
    QList<QTextCharFormat> runFormats;
    runFormats.reserve(recorder.kept.size());
    for (const RunRecorder::Run &run : recorder.kept) {
        auto it = formats.find(run.chars);
        if (it == formats.end())
            it = formats.insert(run.chars, bareFormat(run.chars));
        runFormats.append(it.value());
    }
    QTextDocument bare;
    bare.setUndoRedoEnabled(false);
    const Timing baseline = median(runs, [&] {
        bare.clear();
        QTextCursor cursor(&bare);
        cursor.beginEditBlock();
        for (qsizetype i = 0; i < recorder.kept.size(); ++i) {
            const RunRecorder::Run &run = recorder.kept.at(i);
            if (run.text.isEmpty())
                cursor.insertBlock();
            else
                cursor.insertText(run.text, runFormats.at(i));
        }
        cursor.endEditBlock();
    });
    recorder.kept.clear();

    std::printf("%s: %.2f MB of RTF, %lld characters in %lld runs, %lld paragraphs\n", name, mb,
                qlonglong(characters), qlonglong(textRuns), qlonglong(paragraphs));
    printLine("tokens", tokenize, mb, QByteArray(", ") + QByteArray::number(tokens) + " tokens");
    printLine("reader", reader, mb, " (bytes to runs, no document)");
    printLine("load", load, mb, QByteArray(", ") + QByteArray::number(document.blockCount()) +
                                    " blocks");
    printLine("bare", baseline, mb, " (the same runs by insertText into a bare document)");
    std::printf("  load / bare document: %.2f by CPU\n", load.cpuMs / baseline.cpuMs);
    std::fflush(stdout);
}
