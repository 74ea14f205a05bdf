#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What the program asks the window manager for each of its windows: which buttons and
// moves the frame offers (the Motif hints' functions and decorations), what kind of
// window it is (_NET_WM_WINDOW_TYPE), whom it stands over (WM_TRANSIENT_FOR) and whether
// task lists show it. No dialog of the program can be minimised or maximised: a dialog
// the user minimised would take its owner with it and no command would bring either back.
//
// The text window and the skin window are ordinary windows of their own, owned by none:
// KWin hides the utility windows of a program that is not active, and every window
// manager minimises and hides a window together with the one it stands over (Qt makes a
// tool window stand over a hidden window of the program's). Without a frame (no Motif
// decorations) i3 draws no border around them and puts them where they ask to be.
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
    // Left out of task lists and pagers (_NET_WM_STATE_SKIP_TASKBAR, _SKIP_PAGER).
    bool skipTaskbar = false;

    bool operator==(const Rule &) const = default;
};

// The _NET_WM_WINDOW_TYPE names the rules use.
inline constexpr char normalType[] = "_NET_WM_WINDOW_TYPE_NORMAL";
inline constexpr char dialogType[] = "_NET_WM_WINDOW_TYPE_DIALOG";
// A torn-off toolbar: window managers give it neither a minimise nor a maximise button
// even where they ignore the Motif functions (openbox does).
inline constexpr char toolbarType[] = "_NET_WM_WINDOW_TYPE_TOOLBAR";

// The rule of the window with that object name; nothing for the windows the window
// manager may treat as it likes (the help viewer).
std::optional<Rule> forWindow(const QString &objectName);

} // namespace WindowRules
