#include "pages/PageChooser.h"

#include "controls/ToolBox.h"
#include "pages/PageController.h"
#include "platform/InputFocus.h"
#include "platform/Twips.h"
#include "platform/WindowHints.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <QVBoxLayout>

// The rows are entry numbers; a name is looked up only when its row is drawn.
class PageNameModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    void set(const PageStore *store, std::vector<int> rows)
    {
        beginResetModel();
        m_store = store;
        m_rows = std::move(rows);
        endResetModel();
    }
    int entryAt(int row) const { return row >= 0 && row < int(m_rows.size()) ? m_rows[row] : 0; }
    int rowOf(int entry) const
    {
        const auto it = std::find(m_rows.begin(), m_rows.end(), entry);
        return it == m_rows.end() ? -1 : int(it - m_rows.begin());
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !m_store || !index.isValid())
            return {};
        const int k = entryAt(index.row());
        return k >= 1 && k <= m_store->pageCount() ? m_store->entry(k).name : QString();
    }

private:
    const PageStore *m_store = nullptr;
    std::vector<int> m_rows;
};

PageChooser::PageChooser(PageController *pages, QTextEdit *text, QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pages(pages), m_text(text), m_model(new PageNameModel(this))
{
    setObjectName(QStringLiteral("PageChooser"));
    setWindowTitle(tr("Выбор страницы"));
    setModal(false);
    const double twips = Twips::perPixel(logicalDpiX());
    resize(Twips::toPixels(5000, twips), Twips::toPixels(6000, twips));
    tFilter = new QLineEdit(this);
    tFilter->setObjectName(QStringLiteral("tFilter"));
    tFilter->setPlaceholderText(tr("Часть названия страницы"));
    lPages = new QListView(this);
    lPages->setObjectName(QStringLiteral("lPages"));
    lPages->setModel(m_model);
    // Rows of one height let the list lay out tens of thousands of names at once.
    lPages->setUniformItemSizes(true);
    lPages->setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(tFilter);
    layout->addWidget(lPages, 1);
    tFilter->installEventFilter(this);
    connect(tFilter, &QLineEdit::textEdited, this, &PageChooser::filter);
    connect(lPages, &QListView::doubleClicked, this, [this] { openChosen(); });
}

PageChooser::~PageChooser() = default;

PageChooser *PageChooser::open(PageController *pages, QTextEdit *text, QWidget *parent,
                               bool alwaysOnTop)
{
    PageChooser *box =
        parent ? parent->findChild<PageChooser *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!box) {
        box = new PageChooser(pages, text, parent);
        ToolBox::centreOnScreen(box, parent);
    }
    ToolBox::setStaysOnTop(box, alwaysOnTop);
    box->reload();
    WindowHints::bringForward(box);
    box->tFilter->setFocus();
    return box;
}

int PageChooser::rowCount() const
{
    return m_model->rowCount();
}

// The pages as they are now: pages come and go while the box is closed.
void PageChooser::reload()
{
    tFilter->clear();
    m_filter.setEntries(m_pages->store().pageList());
    filter();
    const int row = m_model->rowOf(currentEntry());
    if (row >= 0)
        lPages->setCurrentIndex(m_model->index(row));
}

// The current page's entry, also when it came from the settings rather than the menu.
int PageChooser::currentEntry() const
{
    const PageStore &store = m_pages->store();
    const QString current = QFileInfo(store.currentPagePath()).fileName();
    for (int k = 1; k <= store.pageCount(); ++k)
        if (!store.entry(k).hidden && store.entry(k).fileName == current)
            return k;
    return 0;
}

void PageChooser::filter()
{
    m_model->set(&m_pages->store(), m_filter.matches(tFilter->text()));
    if (m_model->rowCount() > 0)
        lPages->setCurrentIndex(m_model->index(0));
}

bool PageChooser::openChosen()
{
    const int k = m_model->entryAt(lPages->currentIndex().row());
    if (k == 0)
        return false;
    hide();
    const bool switched = k == currentEntry() || m_pages->switchPage(k);
    if (m_text)
        InputFocus::giveTo(m_text);
    return switched;
}

void PageChooser::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openChosen();
        return;
    case Qt::Key_Escape:
        hide();
        if (m_text)
            InputFocus::giveTo(m_text);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// The arrow and page keys in the name box move through the list.
bool PageChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tFilter && ToolBox::isListKey(event)) {
        QCoreApplication::sendEvent(lPages, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
