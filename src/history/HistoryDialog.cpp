#include "history/HistoryDialog.h"

#include "pages/PageController.h"
#include "pages/PageNames.h"
#include "platform/FileAccess.h"
#include "platform/InputFocus.h"
#include "platform/SafeSave.h"
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

HistoryDialog::HistoryDialog(PageHistory *history, PageController *pages, QTextEdit *text,
                             QWidget *parent)
    : QDialog(parent), m_history(history), m_pages(pages), m_text(text),
      m_page(new QComboBox(this)), m_list(new QListWidget(this)), m_preview(new QTextEdit(this)),
      m_restore(new QPushButton(tr("Восстановить"), this)),
      m_saveAs(new QPushButton(tr("Сохранить как страницу"), this)),
      m_close(new QPushButton(tr("Закрыть"), this))
{
    setObjectName(QStringLiteral("fHistory"));
    setWindowTitle(tr("История страницы"));
    m_page->setObjectName(QStringLiteral("cPage"));
    m_list->setObjectName(QStringLiteral("lVersions"));
    m_preview->setObjectName(QStringLiteral("tPreview"));
    m_preview->setReadOnly(true);
    m_restore->setObjectName(QStringLiteral("bRestore"));
    m_saveAs->setObjectName(QStringLiteral("bSaveAsPage"));
    m_close->setObjectName(QStringLiteral("bClose"));
    // Enter restores whichever control has the keyboard.
    for (QPushButton *b : {m_restore, m_saveAs, m_close})
        b->setAutoDefault(false);
    auto *lists = new QVBoxLayout;
    lists->addWidget(m_page);
    lists->addWidget(m_list, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(lists, 2);
    body->addWidget(m_preview, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_restore);
    buttons->addWidget(m_saveAs);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    auto *all = new QVBoxLayout(this);
    all->addLayout(body, 1);
    all->addLayout(buttons);
    resize(720, 420);
    connect(m_page, &QComboBox::currentIndexChanged, this, &HistoryDialog::fillVersions);
    connect(m_list, &QListWidget::currentRowChanged, this, &HistoryDialog::preview);
    connect(m_restore, &QPushButton::clicked, this, &HistoryDialog::restoreSelected);
    connect(m_saveAs, &QPushButton::clicked, this, &HistoryDialog::saveSelectedAsPage);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    // The text gets the keyboard back when the window goes.
    connect(this, &QDialog::finished, this, [this] {
        if (m_text)
            InputFocus::giveTo(m_text);
    });
}

QString HistoryDialog::describe(const PageHistory::Version &v)
{
    QString origin;
    switch (v.origin) {
    case PageHistory::Origin::SavedHere:
        origin = tr("сохранена здесь");
        break;
    case PageHistory::Origin::Outside:
        origin = tr("изменена другой программой");
        break;
    case PageHistory::Origin::BeforeRestore:
        origin = tr("до восстановления");
        break;
    case PageHistory::Origin::BeforeDelete:
        origin = tr("до удаления");
        break;
    }
    const QString size = v.size < 1024 ? tr("%1 Б").arg(v.size)
                                        : tr("%1 КБ").arg((v.size + 1023) / 1024);
    return tr("%1   %2   %3").arg(v.when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), size, origin);
}

void HistoryDialog::refill()
{
    const QSignalBlocker quiet(m_page);
    m_page->clear();
    const QString current = QFileInfo(m_pages->currentPagePath()).fileName();
    m_page->addItem(PageNames::pageName(current), current);
    // Pages whose file is gone: deleted here or elsewhere, found again here.
    const QString folder = m_pages->store().programFolder();
    for (const QString &file : m_history->pages())
        if (file != current && !QFileInfo::exists(QDir(folder).filePath(file)))
            m_page->addItem(tr("%1 (удалена)").arg(PageNames::pageName(file)), file);
    m_page->setCurrentIndex(0);
    fillVersions();
}

void HistoryDialog::fillVersions()
{
    m_versions = m_history->versions(m_page->currentData().toString());
    m_list->clear();
    for (const PageHistory::Version &v : std::as_const(m_versions))
        m_list->addItem(describe(v));
    if (!m_versions.isEmpty())
        m_list->setCurrentRow(0);
    else
        m_preview->clear();
    m_restore->setEnabled(!m_versions.isEmpty());
    m_saveAs->setEnabled(!m_versions.isEmpty());
}

const PageHistory::Version *HistoryDialog::selected() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_versions.size() ? &m_versions[row] : nullptr;
}

void HistoryDialog::preview()
{
    if (const PageHistory::Version *v = selected())
        RtfReader::read(PageHistory::read(*v), m_preview->document());
}

QString HistoryDialog::selectedPagePath() const
{
    return QDir(m_pages->store().programFolder()).filePath(m_page->currentData().toString());
}

bool HistoryDialog::restoreSelected()
{
    const PageHistory::Version *v = selected();
    if (!v)
        return false;
    const QByteArray bytes = PageHistory::read(*v);
    const QString path = selectedPagePath();
    if (m_page->currentIndex() > 0) {
        // A deleted page comes back with this text, and its entry with it.
        if (FileAccess::kind(path) != FileAccess::Kind::Missing || !SafeSave::write(path, bytes))
            return false;
        m_pages->checkOutside();
        refill();
        return true;
    }
    // The text now in the window is kept first, then replaced in one step Ctrl+Z undoes.
    m_history->keep(QFileInfo(path).fileName(), RtfWriter::write(*m_text->document()),
                    PageHistory::Origin::BeforeRestore);
    QTextDocument version;
    RtfReader::read(bytes, &version);
    QTextCursor all(m_text->document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    all.insertFragment(QTextDocumentFragment(&version));
    all.endEditBlock();
    m_text->document()->setModified(true);
    fillVersions();
    return true;
}

bool HistoryDialog::saveSelectedAsPage()
{
    const PageHistory::Version *v = selected();
    if (!v)
        return false;
    const QString page = PageNames::pageName(m_page->currentData().toString());
    const QString folder = m_pages->store().programFolder();
    QString path;
    for (int n = 1; path.isEmpty() || FileAccess::kind(path) != FileAccess::Kind::Missing; ++n) {
        if (n > 100)
            return false;
        QString name = tr("%1 (версия %2)").arg(page, v->when.toString(QStringLiteral("dd.MM.yyyy HH-mm")));
        if (n > 1)
            name += QStringLiteral(" (%1)").arg(n);
        path = QDir(folder).filePath(name + QStringLiteral(".rtf"));
    }
    if (!SafeSave::write(path, PageHistory::read(*v)))
        return false;
    m_pages->checkOutside(); // the new page shows in the page menu
    return true;
}

void HistoryDialog::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (restoreSelected())
            close();
        return;
    }
    QDialog::keyPressEvent(event);
}
