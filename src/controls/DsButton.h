#pragma once

#include "controls/ButtonIcons.h"

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

// The program's own push button: a flat grey face with a caption and a small icon
// cell, a tinted hover look with a thin border and a raised, shadowed icon, a pressed
// icon after a click and an optional toggle mode. Everything is painted here; nothing
// takes the platform's button look. Keys are only passed on (Space and Enter do not
// click), and no focus rectangle is drawn.
class DsButton : public QWidget
{
    Q_OBJECT
public:
    // Colours of the face and the icon, as the original resources give them.
    static inline const QColor normalFace = ButtonIcons::face;
    static inline const QColor hoverFace = ButtonIcons::hoverFace;
    static inline const QColor pressedFace = ButtonIcons::pressedFace;
    static inline const QColor hoverBorder{0x0A, 0x24, 0x6A};
    static inline const QColor valueBorder{0x00, 0x00, 0xC0};
    static inline const QColor defaultMask{0xC0, 0xC0, 0xC0};
    // The icon cell sits 6 pixels from the left edge.
    static constexpr int iconLeftEdge = 6;

    explicit DsButton(QWidget *parent = nullptr);
    explicit DsButton(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);
    // The picture the icon shows at this moment: normal, hover or pressed.
    QPixmap picture() const;
    void setPicture(const QPixmap &picture);
    QColor maskColor() const { return m_maskColor; }
    void setMaskColor(const QColor &color) { m_maskColor = color; }
    bool toggle() const { return m_toggle; }
    void setToggle(bool on);
    bool value() const { return m_value; }
    void setValue(bool on);

    // The current look, for the windows that hold the button and for tests.
    QColor faceColor() const { return m_face; }
    bool borderVisible() const { return m_borderShown; }
    QColor borderColor() const { return m_borderColor; }
    QRectF captionRect() const { return m_captionRect; }
    // The caption's colour as drawn: the fore colour, or black or white where that would
    // not stand out from the face.
    QColor textColor() const;
    QPoint iconPos() const { return m_iconPos; }
    QPoint iconRest() const { return m_iconRest; }
    // Whether a pointer leave is still to be reported.
    bool watchingPointer() const { return m_watching; }

    QSize sizeHint() const override;

    // A click without the pointer (a screen reader's press): toggles and reports as a
    // left click on the face does.
    void click();

signals:
    void clicked();
    void doubleClicked();
    // The pointer has left the face (and once after creation when it was never over it).
    void mouseOut();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pos);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(const QString &text);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    enum class Icon { Masked, Hover, Pressed, Assigned };

    void layoutFace();
    void showIcon(Icon icon, QPoint pos);
    void showNormalLook();
    void pointerLeft();
    void firstTurn();
    bool overFace(QPointF pos) const;
    const QImage &iconImage() const;

    QString m_caption = QStringLiteral("dsButton");
    QColor m_foreColor;
    QColor m_maskColor = defaultMask;
    QColor m_face = normalFace;
    QColor m_borderColor = hoverBorder;
    bool m_borderShown = false;
    bool m_toggle = false;
    bool m_value = false;
    bool m_watching = true;
    bool m_pressed = false;

    ButtonIcons m_icons;
    QPixmap m_assigned;
    Icon m_icon = Icon::Masked;
    QPoint m_iconPos{iconLeftEdge, 0};
    QPoint m_iconRest{iconLeftEdge, 0};
    QRectF m_captionRect;
};
