#include "pages/PageController.h"

#include "editing/KeyHandover.h"
#include "pages/PageMessages.h"
#include "pages/RichTextEdit.h"
#include "platform/InputBox.h"

#include <QInputDialog>
#include <QMenu>
#include <QTextEdit>

PageController::PageController(QTextEdit *text, const QString &programFolder, Messages *messages,
                               QObject *parent)
    : QObject(parent), m_text(text), m_messages(messages),
      m_store(programFolder, text ? text->document() : nullptr), m_menu(new QMenu)
{
    m_store.setNoticeHandler([this](const PageStore::Notice &notice) {
        if (!m_quiet)
            PageMessages::show(m_messages, PageMessages::forNotice(notice));
        if (notice.kind == PageStore::Notice::TextRecovered)
            emit currentPageChanged(notice.path);
    });
    m_menu->setObjectName(QStringLiteral("mnupopupList"));
    m_separator = m_menu->addSeparator();
    m_separator->setObjectName(QStringLiteral("mnuSep1"));
    QAction *add = m_menu->addAction(QStringLiteral("Новая страница"));
    add->setObjectName(QStringLiteral("mnuNew"));
    connect(add, &QAction::triggered, this, [this] { newPage(); });
    QAction *del = m_menu->addAction(QStringLiteral("Удалить страницу"));
    del->setObjectName(QStringLiteral("mnuDel"));
    connect(del, &QAction::triggered, this, [this] { deletePage(); });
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
    m_store.fillPageMenu();
    for (int k = 1; k <= m_store.pageCount(); ++k)
        addEntryAction(k);
}

bool PageController::loadCurrentPage()
{
    return readPage([this] { return m_store.loadCurrentPage(); });
}

bool PageController::switchPage(int k)
{
    PageStore::Result result;
    readPage([&] {
        result = m_store.switchPage(k);
        return result == PageStore::Result::Ok;
    });
    report(result, QString(), m_store.currentPagePath());
    emit pageChosen();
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
    QString name = proposed;
    for (;;) {
        PageStore::Result result = PageStore::Result::Cancelled;
        // The page is made the moment the name is confirmed, before the box is destroyed:
        // keys typed right after Enter find the new page ready.
        name = askName(name, [&](const QString &answer) { result = m_store.newPage(answer); });
        report(result, name, m_store.currentPagePath());
        switch (result) {
        case PageStore::Result::Ok:
            addEntryAction(m_store.pageCount());
            emit currentPageChanged(m_store.currentPagePath());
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
    const QString deleted = m_store.currentPagePath();
    PageStore::Result result;
    readPage([&] {
        result = m_store.deletePage();
        return result == PageStore::Result::Ok;
    });
    report(result, QString(), deleted);
    if (result != PageStore::Result::Ok)
        return false;
    refreshEntryActions();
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
    m_menu->insertAction(m_separator, action);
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
        InputBox::create(m_text ? m_text->window() : nullptr, QStringLiteral("Добавление страницы"),
                         QStringLiteral("Укажите название новой страницы:"), proposed);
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
