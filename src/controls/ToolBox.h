#pragma once

class QEvent;
class QWidget;

// What the program's small list boxes (the search across all pages, the page chooser)
// share: one box per owner, first shown in the middle of the owner's screen, above the
// other windows when the settings say so, and a query line whose arrow and page keys move
// through the list below it.
namespace ToolBox {

// Puts a box made just now in the middle of its owner's screen.
void centreOnScreen(QWidget *box, QWidget *owner);
void setStaysOnTop(QWidget *box, bool on);
// An Up, Down, Page Up or Page Down press: for the list, not the query line.
bool isListKey(const QEvent *event);

} // namespace ToolBox
