#include "platform/WindowRules.h"

#include <QHash>

namespace {

using namespace WindowRules;

const QByteArray dialogType = QByteArrayLiteral("_NET_WM_WINDOW_TYPE_DIALOG");
// A torn-off toolbar: window managers give it neither a minimise nor a maximise button
// even where they ignore the Motif functions (openbox does).
const QByteArray toolbarType = QByteArrayLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR");

// A fixed frame with a title and a close button.
const Rule closable{FuncMove | FuncClose, DecorBorder | DecorTitle | DecorMenu, dialogType};

Rule apart(Rule rule)
{
    rule.apartFromOwner = true;
    return rule;
}

const QHash<QString, Rule> &rules()
{
    static const QHash<QString, Rule> table = {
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
