#pragma once

// The commands of the text window's context menu and of its Ctrl+letter keys. The editing
// ones run on the text control (EditCommands); the others belong to the windows and are
// run by whoever owns them.
enum class EditCommand {
    None,
    // Editing, run by EditCommands::run.
    Copy,
    Cut,
    Paste,
    InsertDateTime,
    InsertSeparator,
    ClearAll,
    Calculate,
    // Window commands, run by the owner of the windows.
    SwitchMode,
    Settings,
    SheetProperties,
    FormattingPanel,
    Find,
    RunTask,
    Tray,
    Exit,
    FindAllPages, // our own: the search across every page
    // Page tools, run by their installer (app/PageTools).
    FindNext,
    FindPrevious,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Export,
    About,        // the skin's help button from the keyboard: the About box
    ChoosePage,   // our own: the quick page chooser
};
