#pragma once

#include <QString>
#include <QTextListFormat>

class QTextBlock;
class QTextCursor;

// The list commands of the text window on the paragraphs of the selection (or the
// cursor's): bulleted and numbered lists, drawn by the page, and checklists, whose items
// begin with a box character (☐ open, ☑ done) that every other program shows as well.
// Each command is one undo step.
namespace ListCommands {

constexpr char16_t openBox = u'\x2610';
constexpr char16_t doneBox = u'\x2611';
constexpr char16_t crossedBox = u'\x2612';
// How far a checklist item moves in at Tab, in pixels (a quarter inch).
constexpr int checklistStep = 24;

// Makes the paragraphs items of a list of that style; when they all are already, they
// become plain paragraphs again.
void toggleList(QTextCursor &cursor, QTextListFormat::Style style);
// Gives the paragraphs an open box each; when they all have one, takes the boxes away.
void toggleChecklist(QTextCursor &cursor);
// Ticks an open box and opens a ticked one. False when no paragraph has a box.
bool toggleCheck(QTextCursor &cursor);

// Whether the block is a checklist item: its text begins with a box.
bool isChecklistItem(const QTextBlock &block);

// Enter in a checklist item: the next item gets an open box; in an item that holds
// nothing but its box the box goes, and the checklist ends there. False outside
// checklists (lists go on and end by themselves).
bool enter(QTextCursor &cursor);
// Tab (+1) and Shift+Tab (-1) in a list or checklist item: one level deeper or back; at
// the first level Shift+Tab makes a list item a plain paragraph. False outside lists.
bool changeLevel(QTextCursor &cursor, int delta);

} // namespace ListCommands
