#pragma once

#include <QPixmap>
#include <QWidget>

// The picture surface `pic`: the skin's main picture at its own size from the top-left
// corner, the surface's grey wherever the picture does not reach.
class SkinSurface : public QWidget
{
    Q_OBJECT
public:
    explicit SkinSurface(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
