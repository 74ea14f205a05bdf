#include "storage/RecoveryQuestion.h"

#include "editing/KeyHandover.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void prepare(QMessageBox &box, bool onTop)
{
    box.setWindowTitle(RecoveryQuestion::title);
    box.setObjectName(QStringLiteral("frmRecover"));
    // Page names are the user's own text, shown as typed.
    box.setTextFormat(Qt::PlainText);
    if (onTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The owner is the text window; what is typed right after the answer goes into its text.
    if (QWidget *owner = box.parentWidget())
        KeyHandover::afterAnswer(&box, owner->focusProxy() ? owner->focusProxy() : owner);
}

} // namespace

RecoveryQuestion::RecoveryQuestion(QWidget *owner, std::function<bool()> onTop)
    : m_owner(owner), m_onTop(std::move(onTop))
{
}

JournalRecovery::Answer RecoveryQuestion::ask(const QString &text) const
{
    auto *box =
        new QMessageBox(QMessageBox::Question, QString(), text, QMessageBox::NoButton, m_owner);
    prepare(*box, m_onTop && m_onTop());
    QPushButton *yes = box->addButton(QCoreApplication::translate("RecoveryQuestion", "Да"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QCoreApplication::translate("RecoveryQuestion", "Нет"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    box->exec();
    // A box closed by the end of the program has no button clicked: nothing was decided.
    const QAbstractButton *clicked = box->clickedButton();
    retire(box);
    if (clicked == yes)
        return JournalRecovery::Answer::Yes;
    if (clicked == no)
        return JournalRecovery::Answer::No;
    return JournalRecovery::Answer::Unanswered;
}

void RecoveryQuestion::tell(const QString &text) const
{
    auto *box = new QMessageBox(QMessageBox::Warning, QString(), text, QMessageBox::Ok, m_owner);
    prepare(*box, m_onTop && m_onTop());
    box->exec();
    retire(box);
}

// Kept a moment after it closed, for the keys the window system still sends it.
void RecoveryQuestion::retire(QMessageBox *box) const
{
    if (m_owner)
        KeyHandover::retire(box, m_owner->focusProxy() ? m_owner->focusProxy() : m_owner);
    else
        delete box;
}
