#include "pages/ListPropDialog.h"

#include "controls/DsButton.h"
#include "pages/PageNames.h"
#include "pages/PageStore.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

ListPropDialog::ListPropDialog(const PageStore *store, QWidget *parent)
    : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("fListProp"));
    setWindowTitle(tr("Свойства листа"));
    setModal(false);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lLName"));
    m_name->setReadOnly(true);
    m_symbols = new QLabel(this);
    m_symbols->setObjectName(QStringLiteral("lSymbols"));
    m_close = new DsButton(tr("Закрыть"), this);
    m_close->setObjectName(QStringLiteral("bClose"));
    m_close->setFixedSize(90, 25);
    connect(m_close, &DsButton::clicked, this, &QDialog::close);

    auto *grid = new QGridLayout(this);
    auto *nameLabel = new QLabel(tr("Название:"), this);
    nameLabel->setBuddy(m_name);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(tr("Количество символов:"), this), 1, 0);
    grid->addWidget(m_symbols, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(360);
}

void ListPropDialog::refresh()
{
    // Without a store both fields stay as they are; without a document only the count does.
    if (!m_store)
        return;
    m_name->setText(PageNames::withoutExtension(m_store->currentPagePath()));
    // Setting the text leaves the cursor at its end, where a long name would show only its tail.
    m_name->setCursorPosition(0);
    // Every character of the plain text counts, line breaks included.
    if (const QTextDocument *doc = m_store->document())
        m_symbols->setText(QString::number(doc->toPlainText().size()));
}

bool ListPropDialog::event(QEvent *event)
{
    // A window can be shown without becoming active, so both events count. One opening may refresh
    // twice, which just reads the same values again.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        refresh();
    return QDialog::event(event);
}
