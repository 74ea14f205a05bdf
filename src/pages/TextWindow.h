#pragma once

#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <functional>

#include "editing/EditCommand.h"

class Desktop;
class EditKeys;
class RichTextEdit;

// The text window `First`: a borderless window filled by the text control. Its
// geometry is kept in twips; the control is larger than the window by the scroll-bar
// margin so that, with scroll bars off, they lie outside the visible part.
class TextWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr double designedLeft = 5685;
    static constexpr double designedTop = 4155;
    static constexpr double designedWidth = 3195;
    static constexpr double designedHeight = 2955;

    explicit TextWindow(Desktop *desktop, QWidget *parent = nullptr);

    RichTextEdit *text() const { return m_text; }

    QPointF positionTwips() const;
    void setPositionTwips(double left, double top);
    QSizeF sizeTwips() const;
    void setSizeTwips(double width, double height);
    void setTextSizeTwips(double width, double height);
    QSizeF textSizeTwips() const;

    // The scroll-bar margin: 0 with scroll bars shown, 250 twips without.
    int scrollComp() const { return m_scrollComp; }
    void setScrollComp(int twips) { m_scrollComp = twips; }

    // Whether the skin window frames the text window; a double click arms drag mode only
    // when it does not.
    void setFramedQuery(std::function<bool()> isFramed) { m_isFramed = std::move(isFramed); }
    bool dragArmed() const { return m_dragArmed; }

signals:
    // The window is being closed by the user or the session: the exit path decides.
    void closeRequested();
    // A key of the Ctrl key table was typed in the text control; the key stops there.
    void keyCommand(EditCommand command);
    // A right press, the Menu key or Shift+F10: the context menu is wanted there.
    void rightPressed(QPoint globalPos);
    // Drag mode was armed by a double click in text-only mode.
    void dragModeArmed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onDoubleClick();
    bool onPress(QMouseEvent *event);
    void updateHiddenStrip();

    Desktop *m_desktop;
    RichTextEdit *m_text;
    EditKeys *m_keys;
    int m_scrollComp = 250;
    bool m_dragArmed = false;
    std::function<bool()> m_isFramed;
};
