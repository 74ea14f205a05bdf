#pragma once

#include <QPixmap>
#include <QWidget>

// One of the skin window's picture buttons. In its normal look it draws nothing, so the
// part of the main picture beneath shows; hovered or pressed it draws that picture from
// its top-left corner at the picture's own size. The mouse rules live in the skin window.
class SkinButton : public QWidget
{
    Q_OBJECT
public:
    enum class Look { Normal, Hover, Pressed };

    explicit SkinButton(QWidget *parent = nullptr);

    Look look() const { return m_look; }
    void setLook(Look look);

    void setPressedPicture(const QPixmap &picture);
    void setHoverPicture(const QPixmap &picture);
    const QPixmap &pressedPicture() const { return m_pressed; }
    const QPixmap &hoverPicture() const { return m_hover; }

    // The button's action without the mouse (a screen reader's press).
    void activate() { emit activated(); }

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look = Look::Normal;
    QPixmap m_pressed;
    QPixmap m_hover;
};
