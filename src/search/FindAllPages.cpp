#include "search/FindAllPages.h"

#include "controls/ToolBox.h"
#include "pages/PageController.h"
#include "platform/Twips.h"
#include "platform/WindowHints.h"
#include "search/HitDelegate.h"
#include "search/HitModel.h"
#include "search/MappedFile.h"
#include "search/PageTextCache.h"
#include "search/PageTextStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

FindAllPages::FindAllPages(PageController *pages, QTextEdit *text, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pages(pages), m_text(text), m_cache(new PageTextCache(this))
{
    setObjectName(QStringLiteral("FindAllPages"));
    if (m_pages)
        m_cache->setStoreFile(PageTextStore::placeFor(m_pages->store().programFolder()));
    setWindowTitle(tr("Поиск по всем страницам"));
    setModal(false);
    const double twips = Twips::perPixel(logicalDpiX());
    resize(Twips::toPixels(9000, twips), Twips::toPixels(6000, twips));

    tQuery = new QLineEdit(this);
    tQuery->setObjectName(QStringLiteral("tQuery"));
    lMatches = new QListView(this);
    lMatches->setObjectName(QStringLiteral("lMatches"));
    m_model = new HitModel(this);
    lMatches->setModel(m_model);
    lMatches->setItemDelegate(new HitDelegate(lMatches));
    lMatches->setUniformItemSizes(true);
    // A row is cut to the width of the list, never scrolled sideways.
    lMatches->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lMatches->setFocusPolicy(Qt::ClickFocus);
    lStatus = new QLabel(this);
    lStatus->setObjectName(QStringLiteral("lStatus"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(tQuery);
    layout->addWidget(lMatches, 1);
    layout->addWidget(lStatus);
    tQuery->installEventFilter(this);
    if (parent)
        parent->installEventFilter(this);

    // Timers run only while something is typed or read: nothing ticks while idle.
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    m_pause.setTimerType(Qt::PreciseTimer); // the pause is what the user waits for
    m_arrival.setSingleShot(true);
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, m_cache, &PageTextCache::releaseHeap);
    connect(&m_pause, &QTimer::timeout, this, &FindAllPages::search);
    connect(&m_arrival, &QTimer::timeout, this, &FindAllPages::search);
    connect(tQuery, &QLineEdit::textEdited, this, &FindAllPages::queryEdited);
    connect(lMatches, &QListView::doubleClicked, this,
            [this](const QModelIndex &index) { openRow(index.row()); });
    connect(m_cache, &PageTextCache::pagesRead, this, &FindAllPages::pagesArrived);
    // A page deleted meanwhile drops out of the rows.
    connect(m_cache, &PageTextCache::looked, this, [this] {
        m_lookedOnce = true;
        if (m_cache->pendingCount() == 0 &&
            (m_cache->generation() != m_searchedGeneration || m_openWhenRead))
            readingDone();
    });
    connect(m_cache, &PageTextCache::allRead, this, &FindAllPages::readingDone);
    if (m_text)
        connect(m_text->document(), &QTextDocument::contentsChanged, this,
                [this] { m_live.reset(); });
}

FindAllPages::~FindAllPages() = default;

FindAllPages *FindAllPages::open(PageController *pages, QTextEdit *text, QWidget *parent,
                                 bool alwaysOnTop)
{
    FindAllPages *window =
        parent ? parent->findChild<FindAllPages *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new FindAllPages(pages, text, parent);
        ToolBox::centreOnScreen(window, parent);
    }
    WindowHints::bringForward(window);
    window->tQuery->setFocus();
    window->tQuery->selectAll();
    window->m_selectQuery = true;
    if (alwaysOnTop)
        window->setAlwaysOnTop(true);
    return window;
}

void FindAllPages::setAlwaysOnTop(bool on)
{
    m_onTop = on;
    ToolBox::setStaysOnTop(this, on);
}

// Opening is the first use: the pages are read while the user types the query.
void FindAllPages::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The returned list is not needed here; the call is made so that the cache starts on the
    // pages.
    collectPages();
    if (!tQuery->text().isEmpty())
        search();
}

// The query typed next replaces the last one, whatever the activation did to the focus.
void FindAllPages::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_selectQuery) {
        m_selectQuery = false;
        tQuery->setFocus();
        tQuery->selectAll();
    }
}

void FindAllPages::readingDone()
{
    m_arrival.stop();
    search();
    if (m_openWhenRead && isVisible()) {
        m_openWhenRead = false;
        openRow(currentRow());
    }
}

bool FindAllPages::reading() const
{
    return m_cache->pendingCount() > 0 || (m_cache->isLooking() && !m_lookedOnce);
}

void FindAllPages::queryEdited()
{
    // A changed query withdraws an Enter that was waiting for the remaining pages.
    m_openWhenRead = false;
    m_pause.start();
}

void FindAllPages::pagesArrived()
{
    // The first rows are shown as soon as they are found; later ones in fewer, larger
    // steps, each a search of all pages on the window's thread.
    if (!m_arrival.isActive() && !tQuery->text().trimmed().isEmpty())
        m_arrival.start(m_model->hitCount() == 0 ? firstArrivalMs : arrivalMs);
    if (m_model->hitCount() == 0)
        lStatus->setText(statusText());
}

// The menu's pages in its order, each with what is known of its text; files changed
// since they were read are read again meanwhile.
QList<SearchPage> FindAllPages::collectPages()
{
    if (!m_pages)
        return {};
    const PageStore &store = m_pages->store();
    const QString current = QDir::cleanPath(store.currentPagePath());
    // The menu's pages change seldom; what each keystroke would look up again for them is
    // kept while they stay the same.
    QList<bool> hidden(store.pageCount());
    for (int k = 1; k <= store.pageCount(); ++k)
        hidden[k - 1] = store.entry(k).hidden;
    const bool relisted = hidden != m_listedHidden || store.programFolder() != m_listedFolder;
    if (relisted) {
        m_searched.clear();
        m_listedPaths.clear();
        m_listedIndex.clear();
        // A page file's path is the folder's prefix and its name (tens of thousands of
        // pages are listed in a few milliseconds so); the names' texts made at once.
        QString prefix;
        QList<QStringView> names;
        for (int k = 1; k <= store.pageCount(); ++k) {
            if (hidden[k - 1])
                continue;
            const QString &fileName = store.entry(k).fileName;
            const bool relative = !fileName.startsWith(u'/') && !fileName.startsWith(u':');
            if (prefix.isEmpty() && relative)
                prefix = store.entryPath(k).chopped(fileName.size());
            const QString path = relative ? prefix + fileName : store.entryPath(k);
            m_listedIndex.insert(path, m_searched.size());
            m_searched.append({path, store.entry(k).name, {}, {}});
            m_listedPaths.append(path);
            names.append(store.entry(k).name);
        }
        const QList<PageTextPtr> nameTexts = PageText::makeAll(names);
        for (qsizetype i = 0; i < m_searched.size(); ++i)
            m_searched[i].nameText = nameTexts.at(i);
        m_listedHidden = hidden;
        m_listedFolder = store.programFolder();
    }
    QStringList paths = m_listedPaths;
    paths.removeOne(current);
    // Files changed since are read meanwhile; the search goes on with the texts known.
    m_cache->refreshInBackground(paths);
    // A keystroke looks up no text again while none came in.
    const PageTextPtr live = liveText();
    if (relisted || m_searchedCurrent != current) {
        m_cache->takeChanged();
        m_currentIndex = m_listedPaths.indexOf(current);
        for (qsizetype i = 0; i < m_searched.size(); ++i)
            m_searched[i].text = i == m_currentIndex ? live : m_cache->text(m_searched.at(i).path);
        m_searchedCurrent = current;
    } else if (m_searchedGeneration != m_cache->generation()) {
        for (const QString &path : m_cache->takeChanged()) {
            const qsizetype i = m_listedIndex.value(path, -1);
            if (i >= 0 && i != m_currentIndex)
                m_searched[i].text = m_cache->text(path);
        }
    }
    m_searchedGeneration = m_cache->generation();
    if (m_currentIndex >= 0 && m_searched.at(m_currentIndex).text != live)
        m_searched[m_currentIndex].text = live;
    m_pageCount = int(m_searched.size());
    return m_searched;
}

PageTextPtr FindAllPages::liveText()
{
    if (!m_text || !m_pages)
        return {};
    const QString path = m_pages->currentPagePath();
    // The copy is tied to the page's path as well as to the text, so one made for another page is
    // not reused.
    if (!m_live || m_livePath != path) {
        m_live = PageText::make(m_text->document()->toPlainText());
        m_livePath = path;
    }
    return m_live;
}

void FindAllPages::search()
{
    m_pause.stop();
    const QString query = tQuery->text();
    const QList<SearchPage> pages = collectPages();
    const PageMatcher matcher(query);
    const SearchResult result = PageSearch::run(matcher, pages, maxRows, maxRowsPerPage);
    // The kept texts just searched stay in the system's file cache for the next keystroke
    // but leave the program's memory: tens of megabytes at tens of thousands of pages.
    MappedFile::releaseAll();

    // The row chosen stays chosen while more pages come in for the same query.
    int keep = 0;
    const int chosenRow = currentRow();
    if (query == m_query && chosenRow > 0) {
        const SearchHit chosen = m_model->hit(chosenRow);
        const QString chosenPath = m_model->pathOf(chosen);
        for (int i = 0; i < result.hits.size(); ++i) {
            const SearchHit &hit = result.hits.at(i);
            if (pages.at(hit.page).path == chosenPath && hit.start == chosen.start &&
                hit.inName == chosen.inName) {
                keep = i;
                break;
            }
        }
    }
    m_query = query;
    m_model->setResult(pages, result.hits);
    if (!result.hits.isEmpty())
        lMatches->setCurrentIndex(m_model->index(keep));

    QString status;
    if (reading())
        status = tr("Чтение страниц: %1 из %2")
                     .arg(m_pageCount - m_cache->pendingCount())
                     .arg(m_pageCount);
    else if (!matcher.isEmpty() && result.pagesMatched == 0)
        status = tr("Ничего не найдено");
    else if (!matcher.isEmpty())
        status = tr("Найдено страниц: %1").arg(result.pagesMatched);
    if (result.truncated)
        status += tr(" (показаны первые %1 совпадений)").arg(maxRows);
    lStatus->setText(status);
    m_rest.start();
}

int FindAllPages::rowCount() const
{
    return m_model->hitCount();
}

int FindAllPages::currentRow() const
{
    const QModelIndex index = lMatches->currentIndex();
    return index.isValid() ? index.row() : -1;
}

QString FindAllPages::statusText() const
{
    if (reading() && m_model->hitCount() == 0)
        return tr("Чтение страниц: %1 из %2")
            .arg(m_pageCount - m_cache->pendingCount())
            .arg(m_pageCount);
    return lStatus->text();
}

int FindAllPages::entryOf(const QString &path) const
{
    // Looked up again by path because entry numbers may have changed since the search. 0 can mean
    // "none" as entries start at 1.
    const PageStore &store = m_pages->store();
    for (int k = 1; k <= store.pageCount(); ++k)
        if (!store.entry(k).hidden && store.entryPath(k) == path)
            return k;
    return 0;
}

bool FindAllPages::openRow(int row)
{
    // currentRow() gives -1 when nothing is selected, which ends here too.
    if (row < 0 || row >= m_model->hitCount() || !m_pages || !m_text)
        return false;
    const SearchHit hit = m_model->hit(row);
    const QString path = m_model->pathOf(hit);
    if (path != QDir::cleanPath(m_pages->currentPagePath())) {
        const int k = entryOf(path);
        // The page was deleted since the search: show what is there now.
        if (k == 0) {
            search();
            return false;
        }
        // Saves the open page first; a page that cannot be saved or read is explained
        // by the page store, and nothing changes.
        if (!m_pages->switchPage(k))
            return false;
    }
    // Built from the query that produced the rows, not from what the box holds now, because
    // hit.word is an index into that query's words.
    selectMatch(hit, PageMatcher(m_query));
    // Out of the way of the match; the next opening shows the same rows.
    hide();
    QWidget *window = m_text->window();
    window->raise();
    window->activateWindow();
    m_text->setFocus();
    return true;
}

// The text of the page as now opened may differ from the one searched (the file changed
// in between): the match nearest to the one chosen is selected then.
void FindAllPages::selectMatch(const SearchHit &hit, const PageMatcher &matcher)
{
    QTextCursor cursor(m_text->document());
    // For a match in the page's name there is nothing to select in the text, so the new cursor
    // stays at the start of the document.
    if (!hit.inName && hit.word < matcher.wordCount()) {
        // Not null here: openRow() has already checked both the editor and the page controller.
        const PageTextPtr text = liveText();
        qsizetype at = hit.start;
        if (!matcher.matchesAt(*text, hit.word, at)) {
            qsizetype best = -1;
            for (qsizetype i = matcher.find(*text, hit.word); i >= 0;
                 i = matcher.find(*text, hit.word, i + 1)) {
                // Matches come in rising order, so the first one past the old position is the last
                // worth comparing. With hit.start 100 and matches at 40, 90, 130 and 200, 90 wins
                // and the loop ends at 130. On a tie the earlier one stays.
                if (best < 0 || qAbs(i - hit.start) < qAbs(best - hit.start))
                    best = i;
                if (i > hit.start)
                    break;
            }
            at = best;
        }
        if (at >= 0) {
            // toPlainText() gives one character per document position, so an offset in the text
            // serves directly as a cursor position. With no match left, at is -1 and nothing is
            // selected.
            cursor.setPosition(int(at));
            cursor.setPosition(int(at + matcher.wordLength(hit.word)), QTextCursor::KeepAnchor);
        }
    }
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
}

void FindAllPages::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_pause.isActive())
            search(); // Enter right after typing opens the match of what was typed
        // The best match is known once every page is read; a row the user chose is not
        // waited for.
        if (reading() && currentRow() <= 0)
            m_openWhenRead = true;
        else
            openRow(currentRow());
        return;
    case Qt::Key_Escape:
        m_openWhenRead = false;
        close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// The arrow and page keys in the query box move through the rows.
bool FindAllPages::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Hide && isVisible()) {
        m_hiddenWithOwner = true;
        hide();
    } else if (watched == parent() && event->type() == QEvent::Show && m_hiddenWithOwner) {
        m_hiddenWithOwner = false;
        show();
    }
    if (watched == tQuery && ToolBox::isListKey(event)) {
        m_openWhenRead = false;
        QCoreApplication::sendEvent(lMatches, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
