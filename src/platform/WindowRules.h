#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What the program asks the window manager for each of its windows: which buttons and
// moves the frame offers (the Motif hints' functions and decorations) and what kind of
// window it is (_NET_WM_WINDOW_TYPE). No dialog of the program can be minimised or
// maximised: a dialog the user minimised would take its owner with it and no command
// would bring either back.
namespace WindowRules {

// Bits of _MOTIF_WM_HINTS, as the window managers read them.
enum Function : quint32 { FuncMove = 4, FuncMinimise = 8, FuncMaximise = 16, FuncClose = 32 };
enum Decoration : quint32 {
    DecorBorder = 2,
    DecorTitle = 8,
    DecorMenu = 16,
    DecorMinimise = 32,
    DecorMaximise = 64
};
enum MotifFlag : quint32 { HasFunctions = 1, HasDecorations = 2 };

struct Rule
{
    quint32 functions = 0;
    quint32 decorations = 0;
    // The _NET_WM_WINDOW_TYPE atom's name, e.g. "_NET_WM_WINDOW_TYPE_DIALOG".
    QByteArray type;
    // Kept apart from the text window that made it: window managers minimise a window
    // together with the windows it stands over, and the text window would go with it.
    bool apartFromOwner = false;

    bool operator==(const Rule &) const = default;
};

// The rule of the window with that object name; nothing for the windows the window
// manager may treat as it likes (the borderless text and skin windows, the help viewer).
std::optional<Rule> forWindow(const QString &objectName);

} // namespace WindowRules
