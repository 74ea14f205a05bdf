#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCursor>

class LayoutPacer;
class LoadingText;
class NoticeBar;
class PageParts;
class QTextEdit;

// Takes the user between the parts of a page shown in parts (see PageParts). A caret that
// goes into a hidden part (find, the arrows past the edge of the part) shows that part;
// Ctrl+End and Ctrl+Home go to the end and the start of the whole page; a notice tells
// which part is shown and offers the next one. While a part is laid out the text takes no
// edits, and the keys typed meanwhile go in once the caret is back.
class PartNavigator : public QObject
{
    Q_OBJECT
public:
    PartNavigator(QTextEdit *text, PageParts *parts, LayoutPacer *pacer,
                  QObject *parent = nullptr);

    // A page came in: tells the user when it is shown in parts.
    void pageCameIn();
    // Shows `part`, then puts the caret (and its selection) back as `caret`.
    void go(int part, const QTextCursor &caret);
    // Ends a switch under way at once: the caret goes where it was going and the keys typed
    // meanwhile go in (before a save, another page or the end of the program).
    void settle();
    // A part is being laid out before the caret comes back.
    bool switching() const { return !m_pending.isNull(); }
    QStringList noticeLines() const;
    int partCount() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCaretMoved();
    void onLaidOut();
    void tell();

    QTextEdit *m_text;
    PageParts *m_parts;
    LoadingText *m_hold = nullptr; // made for the first switch
    QPointer<NoticeBar> m_bar;
    QTextCursor m_pending; // where the caret goes once the part shown is laid out
};
