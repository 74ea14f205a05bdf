// journalbench: what the recovery journal costs.
//   journalbench write [MB] [WRITES]  one journal write after each small edit of an MB page,
//                                     appended changes against whole-file replacement
//   journalbench keys [MB] [SECONDS] [--no-journal] [--lines] [--autosave] [--sync-autosave]
//                                     keystroke latency while typing into an MB page, one
//                                     key every 100 ms, shown in a text editor; --lines
//                                     makes it a page of short lines; --autosave saves the
//                                     page every 3 s as the autosave does (from the journal's
//                                     copy, beside the window), --sync-autosave on the
//                                     window's thread
#include "storage/JournalWriter.h"
#include "history/PageHistory.h"
#include "pages/AutoSave.h"
#include "pages/PageStore.h"
#include "storage/PageWatcher.h"
#include "storage/RecoveryJournal.h"
#include "platform/Clock.h"
#include "text/RtfFile.h"
#include "text/RtfWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// A page of about `bytes` of RTF: Cyrillic paragraphs with a bold word now and then; with
// `lines`, a paragraph per short line (a list of a word or two a line).
void fillPage(QTextDocument *doc, qint64 bytes, bool lines = false)
{
    QTextCursor cursor(doc);
    QTextCharFormat plain, bold;
    bold.setFontWeight(QFont::Bold);
    const QString words =
        QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. ");
    int i = 0;
    while (RtfWriter::write(*doc).size() < bytes) {
        for (int k = 0; k < 500; ++k, ++i) {
            if (lines) {
                cursor.insertText(QStringLiteral("строка %1").arg(i), i % 7 ? plain : bold);
                cursor.insertBlock();
                continue;
            }
            cursor.insertText(words, plain);
            cursor.insertText(QStringLiteral("слово%1").arg(i), i % 7 ? plain : bold);
            if (i % 5 == 0)
                cursor.insertBlock();
        }
    }
    doc->setModified(false);
}

// Summary of one series of timings in ms; it stays zero for an empty series.
struct Figures
{
    double mean = 0, median = 0, p99 = 0, max = 0;
};

// Takes the list by value because it sorts it; the caller's order is untouched.
Figures figures(QList<double> v)
{
    Figures f;
    if (v.isEmpty())
        return f;
    std::sort(v.begin(), v.end());
    for (double x : v)
        f.mean += x;
    f.mean /= v.size();
    f.median = v[v.size() / 2];
    // 300 values give index 297, third from the top; 40 values give 39, the same as max.
    f.p99 = v[std::min<qsizetype>(v.size() - 1, qsizetype(v.size() * 0.99))];
    f.max = v.last();
    return f;
}

// Runs the same kind of edits through both journal modes, timing the taking of the text apart from
// the writing.
int benchWrite(double mb, int writes)
{
    // Under the current directory, so that the disk measured is the one the bench is started on;
    // the system's temporary folder may be in memory.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/journalbench-XXXXXX"));
    QTextDocument doc;
    fillPage(&doc, qint64(mb * 1024 * 1024));
    const QString page = dir.filePath(QStringLiteral("Страница.rtf"));
    RtfFile::save(doc, page);
    std::printf("page %.2f MB, %d writes, each after typing 3 letters\n",
                RtfWriter::write(doc).size() / 1048576.0, writes);
    for (auto mode : {JournalWriter::Mode::Append, JournalWriter::Mode::Replace}) {
        // Loaded afresh for each mode, so that the second does not start with the first one's
        // edits.
        QTextDocument copy;
        RtfFile::load(page, &copy);
        JournalWriter writer(mode);
        const QString journal = dir.filePath(QStringLiteral(".bench.journal"));
        QList<double> writeMs, takeMs;
        QTextCursor cursor(&copy);
        for (int i = 0; i < writes; ++i) {
            cursor.setPosition(QRandomGenerator::global()->bounded(copy.characterCount() - 1));
            cursor.insertText(QStringLiteral("абв"));
            QElapsedTimer t;
            t.start();
            const QByteArray text = RtfWriter::write(copy);
            takeMs << t.nsecsElapsed() / 1e6;
            t.restart();
            writer.write(journal, page, QStringLiteral("Страница.rtf"), text, i);
            // Without this wait the figure would cover little more than handing the text to the
            // writer's thread.
            writer.waitIdle();
            writeMs << t.nsecsElapsed() / 1e6;
        }
        const Figures w = figures(writeMs), s = figures(takeMs);
        const JournalWriter::Stats st = writer.stats();
        std::printf("%-8s write on its thread: mean %.2f ms, median %.2f, max %.2f; "
                    "%.2f MB written in %d whole + %d appended; taking the text: median %.2f ms\n",
                    mode == JournalWriter::Mode::Append ? "append" : "replace", w.mean, w.median,
                    w.max, st.bytesWritten / 1048576.0, st.wholeWrites, st.appends, s.median);
        // Both modes use the same journal path, so the first gives up its journal before the
        // second starts.
        writer.discard(journal);
    }
    return 0;
}

enum class Saving { None, Background, WindowThread };

int benchKeys(double mb, int seconds, bool withJournal, bool lines, Saving saving)
{
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/journalbench-XXXXXX"));
    QTextEdit edit;
    edit.resize(400, 300);
    fillPage(edit.document(), qint64(mb * 1024 * 1024), lines);
    {
        // What one journal write used to hold the window's thread for: the page as RTF.
        QElapsedTimer t;
        t.start();
        const qsizetype size = RtfWriter::write(*edit.document()).size();
        std::printf("the page as RTF (%.1f MB, %d characters) on the window's thread: %.1f ms\n",
                    size / 1e6, edit.document()->characterCount(), t.nsecsElapsed() / 1e6);
        // What the autosave holds it for: the same, written whole and synced.
        t.restart();
        RtfFile::save(*edit.document(), dir.filePath(QStringLiteral("saved.rtf")));
        std::printf("the page saved as the autosave saves it, on the window's thread: %.1f ms\n",
                    t.nsecsElapsed() / 1e6);
    }
    edit.show();
    edit.moveCursor(QTextCursor::End);
    PageStore store(dir.path(), edit.document());
    // Saved before it is made current: the store takes the file as the page's own.
    RtfFile::save(*edit.document(), dir.filePath(QStringLiteral("Страница.rtf")));
    store.setCurrentPagePath(dir.filePath(QStringLiteral("Страница.rtf")));
    SystemClock clock;
    // Saves keep their version in the page history, as in the program.
    PageHistory history(dir.filePath(QStringLiteral("history")), &clock);
    store.setHistory(&history);
    std::unique_ptr<RecoveryJournal> journal;
    if (withJournal) {
        journal = std::make_unique<RecoveryJournal>(&store, &clock);
        journal->setFolder(dir.path()); // on the disk measured, and removed with it
        journal->setActive(true);
    }
    // The program looks at the page's file whenever the folder changes, its own saves too.
    PageWatcher watcher;
    int looks = 0;
    QObject::connect(&watcher, &PageWatcher::changed, [&] {
        ++looks;
        store.checkOutside();
    });
    watcher.watch(dir.path(), store.currentPagePath());
    AutoSave autoSave(&store, nullptr);
    int autoSaves = 0;
    QObject::connect(&autoSave, &AutoSave::saved, [&] { ++autoSaves; });
    if (saving != Saving::None) {
        if (saving == Saving::Background && journal)
            autoSave.setMirror(journal->mirror());
        autoSave.setInterval(3000);
        autoSave.start();
    }
    QApplication::processEvents();

    constexpr int period = 100;
    const int keys = seconds * 1000 / period;
    QList<double> latency;
    QElapsedTimer clockMs;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(period);
    int sent = 0;
    double previous = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // A key that came on time waited as long as this tick is late: the work before it
        // (painting, the journal taking the text) held the event loop.
        const double fired = clockMs.nsecsElapsed() / 1e6;
        const double waited = sent == 0 ? 0.0 : std::max(0.0, fired - previous - period);
        const QString letter(QChar(u'а' + sent % 32));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letter);
        QApplication::sendEvent(&edit, &press);
        QApplication::sendEvent(&edit, &release);
        latency << waited + (clockMs.nsecsElapsed() / 1e6 - fired);
        previous = fired;
        if (++sent == keys)
            QApplication::quit();
    });
    // Whatever holds the window's thread between keys shows as a late tick of this probe.
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(2);
    double lastProbe = 0;
    double longestHold = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double at = clockMs.nsecsElapsed() / 1e6;
        if (lastProbe > 0)
            longestHold = std::max(longestHold, at - lastProbe - probe.interval());
        lastProbe = at;
    });
    clockMs.start();
    timer.start();
    probe.start();
    QApplication::exec();
    const Figures f = figures(latency);
    std::printf("%s: %d keys into a %.1f MB page: latency mean %.2f ms, median %.2f, p99 %.2f, "
                "max %.2f",
                withJournal ? "with journal" : "no journal", keys, mb, f.mean, f.median, f.p99,
                f.max);
    std::printf("; the window's thread held at most %.1f ms", longestHold);
    if (saving != Saving::None)
        std::printf("; %d autosaves %s, %d looks at the file", autoSaves,
                    saving == Saving::Background && journal ? "beside the window"
                                                            : "on the window's thread",
                    looks);
    if (journal) {
        const JournalWriter::Stats st = journal->stats();
        std::printf("; %d journal writes (%d whole)", st.wholeWrites + st.appends, st.wholeWrites);
        journal->discard();
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() >= 2 && a[1] == QLatin1String("write"))
        return benchWrite(a.value(2, QStringLiteral("1")).toDouble(),
                          a.value(3, QStringLiteral("40")).toInt());
    if (a.size() >= 2 && a[1] == QLatin1String("keys"))
        return benchKeys(a.value(2, QStringLiteral("5")).toDouble(),
                         a.value(3, QStringLiteral("30")).toInt(),
                         !a.contains(QLatin1String("--no-journal")),
                         a.contains(QLatin1String("--lines")),
                         a.contains(QLatin1String("--sync-autosave")) ? Saving::WindowThread
                         : a.contains(QLatin1String("--autosave"))    ? Saving::Background
                                                                       : Saving::None);
    std::fputs("usage: journalbench write [MB] [WRITES] | keys [MB] [SECONDS] [--no-journal] "
               "[--lines] [--autosave] [--sync-autosave]\n",
               stderr);
    return 2;
}
