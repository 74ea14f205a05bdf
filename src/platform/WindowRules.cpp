#include "platform/WindowRules.h"

#include <QHash>

namespace {

using namespace WindowRules;

// A fixed frame with a title and a close button.
const Rule closable{FuncMove | FuncClose, DecorBorder | DecorTitle | DecorMenu, dialogType};
// No frame at all, out of the task list; moved by the program alone.
const Rule borderless{0, 0, normalType, false, true};

Rule apart(Rule rule)
{
    rule.apartFromOwner = true;
    return rule;
}

const QHash<QString, Rule> &rules()
{
    static const QHash<QString, Rule> table = {
        {QStringLiteral("First"), borderless},
        {QStringLiteral("Full"), borderless},
        // The settings dialog has no close button and no system menu: "Да" is its way out.
        {QStringLiteral("Settings"), Rule{FuncMove, DecorBorder | DecorTitle, dialogType}},
        {QStringLiteral("TaskWizard"), closable},
        {QStringLiteral("About"), closable},
        {QStringLiteral("fFind"), apart(closable)},
        {QStringLiteral("FindAllPages"), apart(closable)},
        {QStringLiteral("fListProp"), closable},
        {QStringLiteral("frmQuest"), closable},
        {QStringLiteral("frmRecover"), closable},
        {QStringLiteral("InputBox"), closable},
        {QStringLiteral("MessageBox"), closable},
        {QStringLiteral("Panel1"),
         apart(Rule{FuncMove | FuncClose, DecorBorder | DecorTitle, toolbarType})},
    };
    return table;
}

} // namespace

std::optional<Rule> WindowRules::forWindow(const QString &objectName)
{
    const auto found = rules().constFind(objectName);
    if (found == rules().constEnd())
        return std::nullopt;
    return *found;
}
