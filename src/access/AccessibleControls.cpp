#include "access/AccessibleControls.h"

#include "controls/DsButton.h"
#include "skin/ClockFace.h"
#include "skin/SkinButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

#include <functional>

namespace {

// A painted button: named by its caption or, for a picture alone, by its tooltip; the
// press action does what a click does.
class PressableButton : public QAccessibleWidget
{
public:
    PressableButton(QWidget *widget, std::function<QString()> name, std::function<void()> press)
        : QAccessibleWidget(widget, QAccessible::Button), m_name(std::move(name)),
          m_press(std::move(press))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_name();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (widget()->isEnabled())
                m_press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    std::function<QString()> m_name;
    std::function<void()> m_press;
};

class ClockLabel : public QAccessibleWidget
{
public:
    explicit ClockLabel(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<ClockFace *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The top-level windows built on a plain widget, which Qt would call fillers.
QAccessible::Role windowRole(const QString &className)
{
    static const QHash<QString, QAccessible::Role> roles{
        {QStringLiteral("TextWindow"), QAccessible::Window},
        {QStringLiteral("SkinWindow"), QAccessible::Window},
        {QStringLiteral("SettingsDialog"), QAccessible::Dialog},
        {QStringLiteral("TaskWizard"), QAccessible::Dialog},
        {QStringLiteral("FormattingPanel"), QAccessible::Dialog},
    };
    return roles.value(className, QAccessible::NoRole);
}

QAccessibleInterface *describe(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("DsButton")) {
        auto *button = static_cast<DsButton *>(widget);
        return new PressableButton(
            widget, [button] { return button->caption().trimmed(); }, [button] { button->click(); });
    }
    if (className == QLatin1String("SkinButton")) {
        auto *button = static_cast<SkinButton *>(widget);
        return new PressableButton(
            widget, [button] { return button->toolTip(); }, [button] { button->activate(); });
    }
    if (className == QLatin1String("ClockFace"))
        return new ClockLabel(widget);
    const QAccessible::Role role = windowRole(className);
    if (role != QAccessible::NoRole && widget->isWindow())
        return new QAccessibleWidget(widget, role);
    return nullptr;
}

} // namespace

void AccessibleControls::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&describe);
}
