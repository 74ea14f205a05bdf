#include "pages/PageController.h"

#include "pages/LoadingText.h"
#include "pages/OutsideNotice.h"
#include "pages/PageLoad.h"
#include "pages/PartNavigator.h"
#include "editing/KeyHandover.h"
#include "pages/PageMenuRows.h"
#include "pages/PageMessages.h"
#include "pages/PageNames.h"
#include "pages/RichTextEdit.h"
#include "platform/InputBox.h"
#include "storage/PageWatcher.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextEdit>

PageController::PageController(QTextEdit *text, const QString &programFolder, Messages *messages,
                               QObject *parent)
    : QObject(parent), m_text(text), m_messages(messages),
      m_store(programFolder, text ? text->document() : nullptr), m_menu(new QMenu),
      m_watcher(new PageWatcher(this))
{
    connect(m_watcher, &PageWatcher::changed, this, &PageController::checkOutside);
    connect(this, &PageController::currentPageChanged, this, &PageController::watchCurrentPage);
    m_store.setNoticeHandler([this](const PageStore::Notice &notice) {
        if (!m_quiet) {
            const PageMessages::Message message = PageMessages::forNotice(notice);
            // What another program did is told without taking the keyboard; what a save of
            // the user's own did (also at the end of the run) in a box.
            const bool outside = notice.kind == PageStore::Notice::BothKept ||
                                 notice.kind == PageStore::Notice::Merged ||
                                 notice.kind == PageStore::Notice::OursCopied;
            if (m_tell && outside)
                m_tell(message.text, {}, {});
            else
                PageMessages::show(m_messages, message);
        }
        if (notice.kind == PageStore::Notice::TextRecovered ||
            notice.kind == PageStore::Notice::LinkedOutside)
            emit currentPageChanged(notice.path);
    });
    m_menu->setObjectName(QStringLiteral("mnupopupList"));
    // Past what fits on the screen the rest of the pages are reached through the chooser.
    m_more = m_menu->addAction(tr("Ещё страницы..."));
    m_more->setObjectName(QStringLiteral("mnuMore"));
    m_more->setVisible(false);
    connect(m_more, &QAction::triggered, this, &PageController::chooserRequested);
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        m_menuRows = PageMenuRows::fitting(m_menu.get());
        syncEntryActions();
    });
    m_separator = m_menu->addSeparator();
    m_separator->setObjectName(QStringLiteral("mnuSep1"));
    QAction *add = m_menu->addAction(tr("Новая страница"));
    add->setObjectName(QStringLiteral("mnuNew"));
    connect(add, &QAction::triggered, this, [this] { newPage(); });
    QAction *del = m_menu->addAction(tr("Удалить страницу"));
    del->setObjectName(QStringLiteral("mnuDel"));
    connect(del, &QAction::triggered, this, [this] { deletePage(); });
    if (text) {
        m_load = new PageLoad(text->document(), this);
        m_loadingText = new LoadingText(text, this);
        connect(m_load, &PageLoad::progress, m_loadingText, &LoadingText::setPercent);
        connect(m_load, &PageLoad::finished, this, &PageController::onLoadFinished);
        m_parts = new PartNavigator(text, m_load->parts(), m_load->pacer(), this);
        connect(this, &PageController::currentPageChanged, m_parts, &PartNavigator::pageCameIn);
        m_outside = new OutsideNotice(text, this);
        connect(this, &PageController::currentPageChanged, this,
                &PageController::showWhereItLeads);
    }
}

PageController::~PageController() = default;

void PageController::setCurrentPagePath(const QString &path)
{
    m_store.setCurrentPagePath(path);
    emit currentPageChanged(path);
}

void PageController::fillPageMenu()
{
    qDeleteAll(m_entryActions);
    m_entryActions.clear();
    // What the sync client brought while the program was closed is settled before the
    // pages are listed.
    m_store.settleOtherPages();
    m_store.fillPageMenu();
    m_menuRows = PageMenuRows::fitting(m_menu.get());
    syncEntryActions();
    watchCurrentPage();
}

void PageController::watchCurrentPage()
{
    m_watcher->watch(m_store.programFolder(), m_store.currentPagePath());
}

bool PageController::backupCurrentPage()
{
    // Comes first because it may reload the page, and the backup should follow that.
    checkOutside();
    return m_store.backupCurrentPage();
}

void PageController::checkOutside()
{
    // A message box of the check runs an event loop, in which the watch may call again.
    if (m_checking)
        return;
    const QScopedValueRollback guard(m_checking, true);
    if (!m_text || m_text->document()->isModified() || !m_store.fileChangedOutside()) {
        m_store.checkOutside();
    } else {
        // The new content comes in with the caret and the view where they were, as near
        // as the new text allows.
        const int position = m_text->textCursor().position();
        const int top = m_text->verticalScrollBar()->value();
        const int left = m_text->horizontalScrollBar()->value();
        PageStore::Outside outcome = PageStore::Outside::None;
        const bool reloaded = RichTextEdit::readPage(m_text, [&] {
            outcome = m_store.checkOutside();
            return PageStore::replacesDocument(outcome);
        });
        if (reloaded) {
            QTextCursor caret(m_text->document());
            caret.setPosition(qBound(0, position, m_text->document()->characterCount() - 1));
            m_text->setTextCursor(caret);
            m_text->verticalScrollBar()->setValue(top);
            m_text->horizontalScrollBar()->setValue(left);
        }
    }
    m_store.settleOtherPages();
    if (m_store.refreshPageList())
        syncEntryActions();
    watchCurrentPage();
    showWhereItLeads();
}

void PageController::showWhereItLeads()
{
    // While a page comes in the loading look owns the control; it ends with this call.
    if (m_outside && !loading())
        m_outside->show(m_store.outsideTarget());
}

// Items exist for the first entries only, up to as many shown pages as fit on the screen:
// a folder of thousands of pages neither overflows the screen nor costs an item per page.
void PageController::syncEntryActions()
{
    int shown = 0;
    int k = 1;
    for (; k <= m_store.pageCount() && shown < m_menuRows; ++k) {
        if (k > m_entryActions.size())
            addEntryAction(k);
        if (!m_store.entry(k).hidden)
            ++shown;
    }
    while (m_entryActions.size() >= k)
        delete m_entryActions.takeLast();
    refreshEntryActions();
    bool more = false;
    for (; k <= m_store.pageCount() && !more; ++k)
        more = !m_store.entry(k).hidden;
    m_more->setVisible(more);
}

bool PageController::loadCurrentPage(PageStore::Result *why)
{
    cancelLoad();
    const QString path = m_store.currentPagePath();
    if (PageStore::tooLarge(path)) {
        // Written only for this refusal; after any other failure the caller's value stands.
        if (why)
            *why = PageStore::Result::PageTooLarge;
        return false;
    }
    if (m_load && PageLoad::inBackground(path)) {
        // True means here only that the load has begun; its result comes later with
        // pageLoadFinished.
        startLoad(path, false);
        return true;
    }
    return readPage([this] { return m_store.loadCurrentPage(); });
}

bool PageController::loading() const
{
    return m_load && m_load->running();
}

void PageController::startLoad(const QString &path, bool switching)
{
    m_store.beginLoad(path);
    // Remembered for onLoadFinished(), which reports a failed load only when it was a switch.
    m_switching = switching;
    m_loadingText->begin();
    if (auto *rich = qobject_cast<RichTextEdit *>(m_text))
        rich->setLoading(true);
    // No caret while the page comes in, or it would be pushed along to its end by every
    // piece (see RichTextEdit::readPage).
    m_text->setTextCursor(QTextCursor());
    m_load->start(path);
}

bool PageController::saveCurrentPage()
{
    if (m_parts)
        m_parts->settle();
    return m_store.saveCurrentPage();
}

void PageController::cancelLoad()
{
    // Keys typed while a part of the page was laid out go into it before anything else.
    if (m_parts)
        m_parts->settle();
    if (!loading())
        return;
    const bool touched = m_load->targetTouched();
    m_load->cancel();
    m_store.endLoad(false, false, touched);
    if (auto *rich = qobject_cast<RichTextEdit *>(m_text))
        rich->setLoading(false);
    m_loadingText->end();
    showWhereItLeads();
}

void PageController::onLoadFinished(bool ok, bool droppedContent)
{
    m_store.endLoad(ok, droppedContent, m_load->targetTouched());
    if (auto *rich = qobject_cast<RichTextEdit *>(m_text))
        rich->setLoading(false, ok ? std::optional(m_load->wrapMode()) : std::nullopt);
    RichTextEdit::readPage(m_text, [] { return true; });
    m_loadingText->end();
    showWhereItLeads();
    if (!ok && m_switching)
        report(PageStore::Result::NoSuchPage, QString(), m_load->path());
    if (ok)
        emit currentPageChanged(m_store.currentPagePath());
    // What was typed while the page came in goes into it now, where the caret stands.
    replayKeys();
    emit pageLoadFinished(ok);
}

void PageController::replayKeys()
{
    if (m_loadingText)
        m_loadingText->replayKept();
}

bool PageController::switchPage(int k)
{
    cancelLoad();
    // The number is checked before the entry is looked up. A number out of range or a hidden page
    // falls through to the store's switchPage(), whose result is reported.
    if (m_load && k >= 1 && k <= m_store.pageCount() && !m_store.entry(k).hidden &&
        PageLoad::inBackground(m_store.entryPath(k))) {
        const PageStore::Result ready = m_store.prepareSwitch(k);
        report(ready, QString(),
               ready == PageStore::Result::PageTooLarge ? m_store.entryPath(k)
                                                        : m_store.currentPagePath());
        emit pageChosen();
        if (ready != PageStore::Result::Ok) {
            // No load will finish to replay the keys, so it is done here.
            replayKeys();
            return false;
        }
        startLoad(m_store.entryPath(k), true);
        return true;
    }
    PageStore::Result result;
    // readPage() passes on only true or false, so the full result leaves through the captured
    // variable.
    readPage([&] {
        result = m_store.switchPage(k);
        return result == PageStore::Result::Ok;
    });
    // The size message concerns the page asked for; every other result is given the current page's
    // path.
    report(result, QString(),
           result == PageStore::Result::PageTooLarge ? m_store.entryPath(k)
                                                     : m_store.currentPagePath());
    emit pageChosen();
    replayKeys();
    if (result != PageStore::Result::Ok)
        return false;
    emit currentPageChanged(m_store.currentPagePath());
    return true;
}

bool PageController::readPage(const std::function<bool()> &read)
{
    return m_text ? RichTextEdit::readPage(m_text, read) : read();
}

bool PageController::newPage(const QString &proposed)
{
    cancelLoad();
    QString name = proposed;
    for (;;) {
        PageStore::Result result = PageStore::Result::Cancelled;
        // The page is made the moment the name is confirmed, before the box is destroyed:
        // keys typed right after Enter find the new page ready.
        name = askName(name, [&](const QString &answer) { result = m_store.newPage(answer); });
        report(result, name, m_store.currentPagePath());
        switch (result) {
        case PageStore::Result::Ok:
            syncEntryActions();
            emit currentPageChanged(m_store.currentPagePath());
            replayKeys();
            return true;
        case PageStore::Result::InvalidName:
        case PageStore::Result::NameTooLong:
        case PageStore::Result::DuplicateName:
            continue; // the user may mend the name
        default:
            return false;
        }
    }
}

bool PageController::deletePage()
{
    cancelLoad();
    const QString deleted = m_store.currentPagePath();
    PageStore::Result result;
    readPage([&] {
        result = m_store.deletePage();
        return result == PageStore::Result::Ok;
    });
    report(result, QString(), deleted);
    replayKeys();
    if (result != PageStore::Result::Ok)
        return false;
    syncEntryActions();
    if (m_tell) {
        const QString name = PageNames::pageName(QFileInfo(deleted).fileName());
        m_tell(tr("Страница «%1» удалена.").arg(name), tr("Вернуть"), [this, name] {
            if (m_store.undoDelete())
                syncEntryActions();
            else
                m_tell(tr("Страницу «%1» вернуть не удалось: её файл уже есть или пропал из "
                          "корзины. Прежние версии — в «История страницы...».")
                           .arg(name),
                       {}, {});
        });
    }
    emit currentPageChanged(m_store.currentPagePath());
    return true;
}

QAction *PageController::addEntryAction(int k)
{
    QString caption = m_store.entry(k).name;
    // A page name is shown as it is, never as a keyboard mnemonic.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto *action = new QAction(caption, m_menu.get());
    action->setObjectName(QStringLiteral("mnuList1"));
    action->setProperty("index", k);
    action->setVisible(!m_store.entry(k).hidden);
    connect(action, &QAction::triggered, this, [this, k] { switchPage(k); });
    m_menu->insertAction(m_more, action);
    m_entryActions.append(action);
    return action;
}

void PageController::refreshEntryActions()
{
    for (int i = 0; i < m_entryActions.size(); ++i)
        m_entryActions[i]->setVisible(!m_store.entry(i + 1).hidden);
}

void PageController::report(PageStore::Result result, const QString &name, const QString &path)
{
    // Callers pass every result, Ok and Cancelled included, so choosing the message is left to
    // forResult().
    PageMessages::show(m_messages,
                       PageMessages::forResult(result, name, path, m_store.lastError()));
}

QString PageController::askName(const QString &proposed,
                                const std::function<void(const QString &)> &answered)
{
    if (m_askName) {
        const QString name = m_askName(proposed);
        if (!name.isEmpty())
            answered(name);
        return name;
    }
    std::unique_ptr<QInputDialog> box =
        InputBox::create(m_text ? m_text->window() : nullptr, tr("Добавление страницы"),
                         tr("Укажите название новой страницы:"), proposed);
    // The text takes the keyboard the moment the box is hidden, before the page is made (a
    // save that takes a while): left to the window manager, the keys typed meanwhile would
    // go wherever the pointer is. Keys already sent to the box go into the new page.
    KeyHandover::afterAnswer(box.get(), m_text);
    const QMetaObject::Connection answer =
        connect(box.get(), &QDialog::accepted, this, [&] { answered(box->textValue()); });
    const QString name = box->exec() == QDialog::Accepted ? box->textValue() : QString();
    disconnect(answer);
    KeyHandover::retire(box.release(), m_text);
    return name;
}
