#pragma once

// What screen readers are told about the program's own controls and windows. The painted
// buttons (the dialogs' DsButton, the skin's picture buttons) are push buttons with a
// name and a press action; the clock is a label; the text and skin windows are windows and
// the program's dialogs are dialogs. Qt's own controls keep Qt's descriptions.
namespace AccessibleControls {

// Once per process, before any window is shown; later calls do nothing.
void install();

} // namespace AccessibleControls
