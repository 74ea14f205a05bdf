#pragma once

#include <QObject>
#include <QPointer>

class RichTextEdit;

// The zoom of the text window (Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel), 10 % to 400 %.
// It is the text window's look only; the value is kept in plumka.conf between runs.
class ZoomControl : public QObject
{
    Q_OBJECT
public:
    ZoomControl(RichTextEdit *text, const QString &programFolder, QObject *parent = nullptr);

    int percent() const;
    void setPercent(int percent);
    void zoomIn();
    void zoomOut();
    void reset();

private:
    QPointer<RichTextEdit> m_text;
    QString m_programFolder;
    int m_pendingWheel = 0;
};
