#pragma once

// The nine windows of the program, in the order they are recorded and shown again.
enum class TrayWindow { Full, First, Settings, About, Find, TaskWizard, ListProp, Panel, Quest };
inline constexpr int trayWindowCount = 9;

// The program's windows as hiding to the notification area sees them.
class TrayWindows
{
public:
    virtual ~TrayWindows() = default;
    // A window that has not been created yet is not visible.
    virtual bool isVisible(TrayWindow w) const = 0;
    virtual void show(TrayWindow w) = 0;
    virtual void hide(TrayWindow w) = 0;
};
