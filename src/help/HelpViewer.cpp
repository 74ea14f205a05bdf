#include "help/HelpViewer.h"

#include "help/ChmBrowser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// Each tree item carries its topic's page under this role; it is empty for a heading without a
// page.
constexpr int localRole = Qt::UserRole;

QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text,
                        QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}
} // namespace

HelpViewer::HelpViewer(Desktop *desktop, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Справка Plumka"));

    m_back =
        toolButton(this, QStringLiteral("bBack"), tr("Назад"), QStyle::SP_ArrowBack);
    m_forward = toolButton(this, QStringLiteral("bForward"), tr("Вперёд"),
                           QStyle::SP_ArrowForward);
    m_toc = toolButton(this, QStringLiteral("bContents"), tr("Содержание"),
                       QStyle::SP_FileDialogListView);
    m_toc->setCheckable(true);
    m_toc->setChecked(true);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("contents"));
    m_tree->header()->hide();
    m_page = new ChmBrowser(&m_archive, desktop, this);
    m_page->setObjectName(QStringLiteral("page"));
    // The help's pages are drawn for a light page with dark text; both are set here, so a
    // dark desktop palette gives neither dark text on a dark page nor light on light.
    QPalette paper = m_page->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, pageBackground);
        paper.setColor(group, QPalette::Text, pageText);
        paper.setColor(group, QPalette::Link, pageLink);
        paper.setColor(group, QPalette::LinkVisited, pageLink);
    }
    m_page->setPalette(paper);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 540});

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_toc);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);
    resize(780, 560);

    connect(m_back, &QToolButton::clicked, m_page, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_page, &QTextBrowser::forward);
    connect(m_page, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_page, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_toc, &QToolButton::toggled, m_tree, &QWidget::setVisible);
    connect(m_tree, &QTreeWidget::itemActivated, this, &HelpViewer::topicChosen);
    connect(m_tree, &QTreeWidget::itemClicked, this, &HelpViewer::topicChosen);
    connect(m_page, &QTextBrowser::sourceChanged, this, &HelpViewer::pageShown);
    // Escape closes the help window from any of its controls.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool HelpViewer::openFile(const QString &path)
{
    if (!m_archive.open(path))
        return false;
    // The name is stored only after a successful open, since HTMLHelp compares it to decide
    // whether this window can be used again.
    m_fileName = path;
    const QByteArray sitemap = m_archive.read(m_archive.contentsFile());
    m_contents = HelpContents::parse(QString::fromUtf8(sitemap));
    m_tree->clear();
    fillTree(nullptr, m_contents.topics());
    // Top-level entries are opened, so two levels are visible at first.
    m_tree->expandToDepth(0);
    return true;
}

void HelpViewer::showContents()
{
    m_toc->setChecked(true);
    QString start = m_archive.defaultTopic();
    // A recorded start page that is not in the archive is passed over for the first topic's page.
    // If that is empty too, the page is left as it is.
    if ((start.isEmpty() || !m_archive.contains(start)) && !m_contents.isEmpty())
        start = m_contents.topics().first().local;
    // Setting the source only when it differs avoids loading the start page again when it is
    // already shown.
    if (!start.isEmpty() && m_page->source() != ChmBrowser::pageUrl(start))
        m_page->setSource(ChmBrowser::pageUrl(start));
    // Only a hidden window is centred; a visible one stays where the user put it. On a free area
    // of 1920 by 1080 at the origin, the centres (959, 539) and (389, 279) put a window of 780 by
    // 560 at (570, 260).
    if (const QScreen *screen = this->screen(); screen && !isVisible())
        move(screen->availableGeometry().center() - rect().center());
}

bool HelpViewer::showTopic(const QString &title)
{
    const HelpTopic *topic = m_contents.find(title);
    if (!topic || topic->local.isEmpty())
        return false;
    m_page->setSource(ChmBrowser::pageUrl(topic->local));
    return true;
}

// A null parent makes top-level items. The recursion is shallow because parse() limits the depth
// of the tree.
void HelpViewer::fillTree(QTreeWidgetItem *parent, const QList<HelpTopic> &topics)
{
    for (const HelpTopic &topic : topics) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, topic.title);
        item->setData(0, localRole, topic.local);
        fillTree(item, topic.children);
    }
}

void HelpViewer::topicChosen(QTreeWidgetItem *item)
{
    const QString local = item->data(0, localRole).toString();
    if (!local.isEmpty())
        m_page->setSource(ChmBrowser::pageUrl(local));
}

// The contents follow the page, whichever way it was reached.
void HelpViewer::pageShown(const QUrl &url)
{
    // Both sides are compared without anchors, so "keys.html#ctrl" matches the page "/keys.html".
    // When several entries share a page, the first in tree order is selected; when none has it,
    // the selection stays.
    const QString path = ChmArchive::normalized(url.path());
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const QString local = (*it)->data(0, localRole).toString();
        if (!local.isEmpty() && ChmArchive::normalized(local) == path) {
            // The tree's signals are held back while the selection is moved, because here the tree
            // follows the page and must not report a choice of its own.
            const QSignalBlocker quiet(m_tree);
            m_tree->setCurrentItem(*it);
            return;
        }
    }
}
