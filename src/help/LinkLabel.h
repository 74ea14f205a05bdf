#pragma once

#include <QLabel>

// A label that reads as a link: a hand cursor, underlined pure blue while the pointer is
// over it, the button-text colour otherwise. The pointer's moves stop here, so the
// window beneath learns only of moves off every link.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    static inline const QColor hotColor{0, 0, 255};

    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    void setHot(bool hot);
    bool isHot() const { return m_hot; }

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_hot = false;
    bool m_pressed = false;
};
