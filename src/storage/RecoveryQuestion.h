#pragma once

#include "platform/DeferredText.h"
#include "storage/JournalRecovery.h"

#include <functional>

class QMessageBox;
class QWidget;

// The start-up question about unsaved text found in a journal, and the notice about a
// journal that cannot be used: message boxes owned by the text window, above the
// program's windows also in always-on-top mode.
class RecoveryQuestion
{
public:
    static inline const DeferredText title{
        "RecoveryQuestion", QT_TRANSLATE_NOOP("RecoveryQuestion", "Plumka - Восстановление")};

    RecoveryQuestion(QWidget *owner, std::function<bool()> onTop);

    JournalRecovery::Answer ask(const QString &text) const;
    void tell(const QString &text) const;

private:
    void retire(QMessageBox *box) const;

    QWidget *m_owner;
    std::function<bool()> m_onTop;
};
