// historybench: what keeping every saved version in the page history adds to a page save.
//   historybench [MB] [SAVES] [FOLDER]
// Saves an MB page SAVES times (a word changed before each, ten seconds apart on a fake
// clock, so versions differ and the thinning works as it would), once without a history
// and once with one, and prints the time per save of each. FOLDER (default: a temporary
// folder under the current one) holds the pages and the history: put it on the disk the
// state folder is on.
#include "history/PageHistory.h"
#include "pages/PageStore.h"
#include "platform/Clock.h"
#include "text/RtfWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>

namespace {

class StepClock : public Clock
{
public:
    QDateTime current = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    QDateTime now() const override { return current; }
};

void fillPage(QTextDocument *doc, qint64 bytes)
{
    QTextCursor cursor(doc);
    const QString words =
        QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. ");
    for (int i = 0; RtfWriter::write(*doc).size() < bytes;)
        for (int k = 0; k < 500; ++k, ++i) {
            cursor.insertText(words + QStringLiteral("слово%1").arg(i));
            if (i % 5 == 0)
                cursor.insertBlock();
        }
}

struct Figures
{
    double median = 0, mean = 0, max = 0;
};

Figures run(const QString &folder, double mb, int saves, bool withHistory)
{
    QDir(folder).mkpath(QStringLiteral("pages"));
    StepClock clock;
    QTextDocument doc;
    fillPage(&doc, qint64(mb * 1024 * 1024));
    PageStore store(QDir(folder).filePath(QStringLiteral("pages")), &doc);
    store.setClock(&clock);
    PageHistory history(QDir(folder).filePath(QStringLiteral("history")), &clock);
    if (withHistory)
        store.setHistory(&history);
    store.setCurrentPagePath(store.mainPagePath());
    QList<double> ms;
    for (int i = 0; i < saves; ++i) {
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("правка %1 ").arg(i));
        clock.current = clock.current.addSecs(10);
        QElapsedTimer t;
        t.start();
        if (!store.saveCurrentPage()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(store.lastError()));
            return {};
        }
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    Figures f;
    f.median = ms[ms.size() / 2];
    for (double v : ms)
        f.mean += v / ms.size();
    f.max = ms.last();
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double mb = args.value(1, QStringLiteral("1")).toDouble();
    const int saves = args.value(2, QStringLiteral("40")).toInt();
    QTemporaryDir temp(QDir::current().filePath(QStringLiteral("historybench-XXXXXX")));
    const QString folder = args.size() > 3 ? args[3] : temp.path();
    const Figures without = run(QDir(folder).filePath(QStringLiteral("plain")), mb, saves, false);
    const Figures with = run(QDir(folder).filePath(QStringLiteral("kept")), mb, saves, true);
    std::printf("%.1f MB page, %d saves, ms per save: median / mean / max\n", mb, saves);
    std::printf("  without history  %7.2f / %7.2f / %7.2f\n", without.median, without.mean, without.max);
    std::printf("  with history     %7.2f / %7.2f / %7.2f\n", with.median, with.mean, with.max);
    std::printf("  added (median)   %7.2f\n", with.median - without.median);
    return 0;
}
