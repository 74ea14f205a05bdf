// searchbench: the search across all pages on 2 000 generated pages of 10 KB, run by hand.
//   searchbench [--pages N] [--kb K] [--office | --latin] [--keep DIR]
// Pages are written as the Windows rich edit control writes them (Cyrillic as \'hh,
// formatting changes every few words); --office writes Cyrillic as \uN with a fallback,
// as office suites do; --latin writes English words only (the most text a 10 KB file
// holds). Prints the first search (the time to the first rows and to all, and the window
// thread's longest hold meanwhile), each keystroke typed into the window (from the end of
// its pause to the rows drawn), the memory the texts take and how much the process grew,
// and the longest hold while a query is typed during the first reading; with
// SEARCHBENCH_EACH set, the matching time of every keystroke too. The search keeps its
// texts between runs (under $XDG_CACHE_HOME): a second run with the same --keep folder
// reuses the pages as they are and times the first search after a start. Before the search: the
// page menu's fill and opening, and the page chooser's opening and one filtering keystroke;
// with --chooser only those.
#include "ProcessCpu.h"
#include "pages/PageChooser.h"
#include "pages/PageController.h"
#include "platform/HeapTuning.h"
#include "platform/Messages.h"
#include "search/FindAllPages.h"
#include "search/PageSearch.h"
#include "search/PageTextCache.h"
#include "search/PageTextStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

// A line of /proc/self/status in kB: VmRSS (all the memory in use), RssAnon (the
// process's own) or RssFile (files mapped, which the system may drop and read again).
long statusKb(const QByteArray &field = "VmRSS")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}

long rssKb()
{
    return statusKb();
}

QByteArray cyrillicRtf(const QString &word, bool office)
{
    QByteArray out;
    for (const QChar c : word) {
        if (c.unicode() < 0x80)
            out.append(char(c.unicode()));
        else if (office)
            out += "\\u" + QByteArray::number(c.unicode()) + "\\'3f";
        else {
            QStringEncoder encoder("windows-1251");
            const QByteArray byte = encoder.encode(QString(c));
            // The mask keeps the byte within 0 to 255 where char is signed; a negative value would
            // print as more than the two hex digits that \' takes.
            out += "\\'" + QByteArray::number(byte.at(0) & 0xff, 16);
        }
    }
    return out;
}

// Builds a page of at least the given number of bytes; the last word, its \par and the closing
// brace may run a little over. The text depends on the arguments alone, so runs with the same
// options search the same pages.
QByteArray generatePage(int seed, qsizetype bytes, bool office, bool latinOnly, bool rare)
{
    static const QStringList cyrillic = {
        QStringLiteral("Привет"),      QStringLiteral("заметка"),   QStringLiteral("страница"),
        QStringLiteral("купить"),      QStringLiteral("хлеб"),      QStringLiteral("молоко"),
        QStringLiteral("встреча"),     QStringLiteral("завтра"),    QStringLiteral("ёжик"),
        QStringLiteral("Работа"),      QStringLiteral("позвонить"), QStringLiteral("срочно"),
        QStringLiteral("понедельник"), QStringLiteral("список"),    QStringLiteral("Москва")};
    static const QStringList latin = {QStringLiteral("meeting"), QStringLiteral("notes"),
                                      QStringLiteral("Linux"),   QStringLiteral("release"),
                                      QStringLiteral("v2.5"),    QStringLiteral("e-mail")};
    static const char *const formats[] = {"\\b ",      "\\b0 ",  "\\i ",   "\\i0 ", "\\ul ",
                                          "\\ulnone ", "\\cf1 ", "\\cf0 ", "\\f1 ", "\\f0 "};
    // A seed of its own gives each page a different word order. The unsigned arithmetic wraps on a
    // large page number instead of overflowing.
    QRandomGenerator random(quint32(seed) * 7919u + 1);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil"
                     "\\fcharset204 MS Sans Serif;}{\\f1\\fnil\\fcharset204 Arial;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\viewkind4\\uc1\\pard\\f0\\fs17 ";
    if (rare)
        rtf +=
            latinOnly ? QByteArray("Kangaroo ") : cyrillicRtf(QStringLiteral("Кенгуру "), office);
    while (rtf.size() < bytes) {
        const int words = 5 + int(random.bounded(20));
        // The size is tested per word as well as per paragraph, so a page ends within about one
        // word of its target and not up to 24 words past it.
        for (int w = 0; w < words && rtf.size() < bytes; ++w) {
            if (random.bounded(6) == 0)
                rtf += formats[random.bounded(int(std::size(formats)))];
            rtf += latinOnly || random.bounded(4) == 0
                       ? latin.at(random.bounded(int(latin.size()))).toLatin1()
                       : cyrillicRtf(cyrillic.at(random.bounded(int(cyrillic.size()))), office);
            rtf += ' ';
        }
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

// Takes its list by value because it sorts it, which leaves the caller's samples in the order they
// were measured. With an even count it picks the upper middle one: of 20 values, the eleventh
// smallest. An empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// How long the window's thread went without turning to its events: a timer due every
// millisecond, and the longest it came late.
class HoldProbe
{
public:
    HoldProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, (now - m_last) / 1e6 - 1);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    double longest() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    double m_longest = 0;
};

// A key as the keyboard gives it, through the event queue.
void typeKey(QWidget *to, QChar c)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(c)));
    QCoreApplication::postEvent(to,
                                new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c)));
}

void waitUntilRead(FindAllPages *find)
{
    QEventLoop loop;
    QObject::connect(find->cache(), &PageTextCache::allRead, &loop, &QEventLoop::quit);
    QObject::connect(find->cache(), &PageTextCache::looked, &loop, [&] {
        if (find->cache()->pendingCount() == 0)
            loop.quit();
    });
    if (find->cache()->pendingCount() > 0 || find->cache()->isLooking())
        loop.exec();
    QCoreApplication::processEvents(); // the search that follows the last page
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    HeapTuning::keepLargeBlocks(); // as the program does
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pageCount = args.contains(QStringLiteral("--pages"))
                              ? args.value(args.indexOf(QStringLiteral("--pages")) + 1).toInt()
                              : 2000;
    const int kb = args.contains(QStringLiteral("--kb"))
                       ? args.value(args.indexOf(QStringLiteral("--kb")) + 1).toInt()
                       : 10;
    const bool office = args.contains(QStringLiteral("--office"));
    const bool latinOnly = args.contains(QStringLiteral("--latin"));
    QTemporaryDir temp;
    const QString folder = args.contains(QStringLiteral("--keep"))
                               ? args.value(args.indexOf(QStringLiteral("--keep")) + 1)
                               : temp.path();
    QDir().mkpath(folder);

    qint64 fileBytes = 0;
    // A kept folder is used as it is (the search's store stays valid for it): timing the
    // first search after a start is a second run with the same --keep.
    const bool reuse =
        args.contains(QStringLiteral("--keep")) &&
        QDir(folder).entryList({QStringLiteral("*.rtf")}, QDir::Files).size() == pageCount;
    for (int i = 0; i < pageCount && reuse; ++i)
        fileBytes +=
            QFileInfo(QDir(folder).filePath(
                          i == 0
                              ? QStringLiteral("Главная страница.rtf")
                              : QStringLiteral("Страница %1.rtf").arg(i, 4, 10, QLatin1Char('0'))))
                .size();
    for (int i = 0; i < pageCount && !reuse; ++i) {
        const QString name = i == 0 ? QStringLiteral("Главная страница")
                                    : QStringLiteral("Страница %1").arg(i, 4, 10, QLatin1Char('0'));
        QFile file(QDir(folder).filePath(name + QStringLiteral(".rtf")));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray page =
            generatePage(i, qsizetype(kb) * 1024, office, latinOnly, i % 400 == 7);
        file.write(page);
        fileBytes += page.size();
    }
    std::printf("%d pages, %.1f MB of RTF (%s)\n", pageCount, fileBytes / 1e6,
                latinOnly ? "English only"
                : office  ? "Cyrillic as \\uN"
                          : "Cyrillic as \\'hh");

    // The program's own setting: the text window, the page store, the window.
    QTextEdit text;
    RecordedMessages messages;
    PageController pages(&text, folder, &messages);
    pages.setCurrentPagePath(QDir(folder).filePath(QStringLiteral("Главная страница.rtf")));
    QElapsedTimer menuTime;
    menuTime.start();
    pages.fillPageMenu();
    const double fillMs = menuTime.nsecsElapsed() / 1e6;
    pages.loadCurrentPage();
    menuTime.restart();
    pages.menu()->popup(QPoint(0, 0));
    app.processEvents();
    const double menuMs = menuTime.nsecsElapsed() / 1e6;
    std::printf("page menu: filled in %.1f ms, open and drawn in %.1f ms, %d x %d px\n", fillMs,
                menuMs, pages.menu()->width(), pages.menu()->height());
    pages.menu()->hide();
    QWidget owner;
    for (int round = 0; round < 2; ++round) {
        menuTime.restart();
        PageChooser *chooser = PageChooser::open(&pages, &text, &owner, false);
        app.processEvents();
        const double openMs = menuTime.nsecsElapsed() / 1e6;
        menuTime.restart();
        chooser->tFilter->setText(QStringLiteral("Страница 12"));
        emit chooser->tFilter->textEdited(chooser->tFilter->text());
        chooser->lPages->repaint();
        const double keyMs = menuTime.nsecsElapsed() / 1e6;
        std::printf("page chooser (%s): open and drawn in %.1f ms; \"Страница 12\" typed: %d "
                    "rows in %.1f ms\n",
                    round == 0 ? "first" : "again", openMs, chooser->rowCount(), keyMs);
        chooser->hide();
    }
    if (args.contains(QStringLiteral("--chooser")))
        return 0;
    HeapTuning::releaseUnused();
    const long rssBefore = rssKb();
    const long anonBefore = statusKb("RssAnon");
    const long fileBefore = statusKb("RssFile");

    {
        // The texts kept from an earlier run, read alone.
        const QString store = PageTextStore::placeFor(folder);
        QElapsedTimer t;
        t.start();
        qsizetype kept = 0;
        qint64 bytes = 0;
        for (int s = 0; s < PageTextStore::shardCount; ++s) {
            kept += PageTextStore::load(PageTextStore::shardFile(store, s)).size();
            bytes += QFileInfo(PageTextStore::shardFile(store, s)).size();
        }
        std::printf("the search's store: %lld pages, %.1f MB, read in %.0f ms on one thread\n",
                    qlonglong(kept), bytes / 1e6, t.nsecsElapsed() / 1e6);
        HeapTuning::releaseUnused();
    }
    const QString word = latinOnly ? QStringLiteral("kangaroo") : QStringLiteral("кенгуру");
    // The window thread's longest hold: a timer due every millisecond notes how late it is.
    HoldProbe probe;

    // First search after start: the window opens, the query is there at once (pasted),
    // every page is read.
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = processCpuMs();
    probe.start();
    FindAllPages *find = FindAllPages::open(&pages, &text, nullptr, false);
    const double openMs = wall.nsecsElapsed() / 1e6;
    auto *query = find->findChild<QLineEdit *>(QStringLiteral("tQuery"));
    auto *list = find->findChild<QListView *>(QStringLiteral("lMatches"));
    double firstRows = -1;
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, find, [&] {
        if (firstRows < 0 && find->rowCount() > 0) {
            list->repaint();
            firstRows = wall.nsecsElapsed() / 1e6;
        }
    });
    query->setText(word);
    find->search();
    waitUntilRead(find);
    list->repaint();
    const double firstWall = wall.nsecsElapsed() / 1e6;
    const double firstCpu = processCpuMs() - cpuStart;
    const double firstHold = probe.longest();
    std::printf("first search (pages read on %d threads): first rows shown after %.0f ms, all "
                "after %.0f ms wall (%.0f ms CPU); the window opened in %.1f ms; %d rows, "
                "\"%s\"\n",
                QThread::idealThreadCount(), firstRows, firstWall, firstCpu, openMs,
                find->rowCount(), qPrintable(find->statusText()));
    std::printf("  the window thread's longest hold meanwhile: %.1f ms\n", firstHold);

    // Later keystrokes: keys typed into the query box as a user does, each after the pause
    // has run out; timed from the pause's end to the rows drawn.
    const QStringList queries{QStringLiteral("молоко завтра"), QStringLiteral("ежик linux"),
                              QStringLiteral("кенгуру"), QStringLiteral("Страница 01")};
    QList<double> afterPause;
    QList<double> holds;
    for (const QString &q : queries) {
        query->clear();
        for (const QChar c : q) {
            probe.start();
            QElapsedTimer t;
            t.start();
            double shown = -1;
            const QMetaObject::Connection c1 =
                QObject::connect(list->model(), &QAbstractItemModel::modelReset, find, [&] {
                    list->repaint();
                    shown = t.nsecsElapsed() / 1e6;
                });
            typeKey(query, c);
            while (shown < 0 && t.elapsed() < 5000)
                app.processEvents(QEventLoop::WaitForMoreEvents, 5);
            QObject::disconnect(c1);
            afterPause.append(shown - FindAllPages::pauseMs);
            if (qEnvironmentVariableIsSet("SEARCHBENCH_EACH"))
                std::printf("    key %-16s %.1f ms after the pause (%.1f raw), %d rows\n",
                            qPrintable(query->text()), afterPause.last(), shown, find->rowCount());
            holds.append(probe.longest());
        }
    }
    const long rssAfter = rssKb();
    const long anonAfter = statusKb("RssAnon");
    const long fileAfter = statusKb("RssFile");
    long restedRss = 0;
    long restedAnon = 0;
    {
        // As a user who stops typing: the window gives back what its searches took.
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < FindAllPages::restMs + 300)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        restedRss = rssKb();
        restedAnon = statusKb("RssAnon");
    }
    std::printf("keystroke in the window, from the end of the %d ms pause to the rows drawn: "
                "median %.1f ms, max %.1f ms over %lld keystrokes; the window thread's longest "
                "hold %.1f ms\n",
                FindAllPages::pauseMs, median(afterPause),
                *std::max_element(afterPause.cbegin(), afterPause.cend()),
                qlonglong(afterPause.size()), *std::max_element(holds.cbegin(), holds.cend()));

    // The matching alone, without the rows and the file times.
    QList<SearchPage> searched;
    for (const PageEntry &entry : pages.store().pageList()) {
        const QString path = QDir(folder).filePath(entry.fileName);
        searched.append({path, entry.name, PageText::make(entry.name), find->cache()->text(path)});
    }
    QList<double> matchTimes;
    for (const QString &q : queries) {
        for (int n = 1; n <= q.size(); ++n) {
            QElapsedTimer t;
            t.start();
            PageSearch::run(PageMatcher(q.left(n)), searched, FindAllPages::maxRows,
                            FindAllPages::maxRowsPerPage);
            matchTimes.append(t.nsecsElapsed() / 1e6);
            if (qEnvironmentVariableIsSet("SEARCHBENCH_EACH"))
                std::printf("    %-16s %.1f ms\n", qPrintable(q.left(n)), matchTimes.last());
        }
    }
    std::printf("  matching alone: median %.1f ms, max %.1f ms\n", median(matchTimes),
                *std::max_element(matchTimes.cbegin(), matchTimes.cend()));

    qint64 chars = 0;
    for (const SearchPage &page : searched)
        chars += page.text ? page.text->size() : 0;
    // VmRSS of /proc/self/status just before the window opens and after the keystrokes,
    // the heap's unused pages given back before the first; of it RssAnon, the process's
    // own, and RssFile, the store's files mapped (the system's file cache, dropped and read
    // again when memory runs short).
    std::printf("memory: texts held %.1f MB (%.2f x the files, %lld characters = %.1f MB as "
                "UTF-16); the process grew by %.1f MB (VmRSS after the keystrokes minus "
                "before the window opened): %.1f MB its own (RssAnon), %.1f MB of files "
                "mapped (RssFile)\n",
                find->cache()->bytes() / 1e6, double(find->cache()->bytes()) / fileBytes,
                qlonglong(chars), chars * 2 / 1e6, (rssAfter - rssBefore) / 1e3,
                (anonAfter - anonBefore) / 1e3, (fileAfter - fileBefore) / 1e3);
    std::printf("  after the query rests %d ms: grew by %.1f MB, %.1f MB its own (RssAnon)\n",
                FindAllPages::restMs + 300, (restedRss - rssBefore) / 1e3,
                (restedAnon - anonBefore) / 1e3);
    {
        const struct mallinfo2 info = mallinfo2();
        std::printf("  heap: %.1f MB in use, %.1f MB free in the heap, RSS %.1f MB\n",
                    info.uordblks / 1e6, info.fordblks / 1e6, rssKb() / 1e3);
    }
    delete find;
    searched.clear();

    // Typing the query while the pages are read: a new window (and so a new start of its
    // reading, from the store kept), a key every 60 ms.
    {
        probe.start();
        QElapsedTimer t;
        t.start();
        FindAllPages *typed = FindAllPages::open(&pages, &text, nullptr, false);
        auto *box = typed->findChild<QLineEdit *>(QStringLiteral("tQuery"));
        box->clear();
        for (const QChar c : word) {
            typeKey(box, c);
            QElapsedTimer gap;
            gap.start();
            while (gap.elapsed() < 60)
                app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        waitUntilRead(typed);
        const double readMs = t.nsecsElapsed() / 1e6;
        // The reading may end before the last key's pause: its rows follow that.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < FindAllPages::pauseMs + 50)
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        std::printf("typing \"%s\" while the pages are read (a key every 60 ms): the window "
                    "thread's longest hold %.1f ms; all read after %.0f ms, %d rows\n",
                    qPrintable(word), probe.longest(), readMs, typed->rowCount());
        delete typed;
    }
    return 0;
}
