#pragma once

#include <QLabel>

// The settings dialog's preview of the chosen notification-area icon. Start-up sets the
// icon from the settings file, but the picture is painted only when the preview is seen:
// most days the dialog is never opened.
class IconPreview : public QLabel
{
    Q_OBJECT
public:
    explicit IconPreview(QWidget *parent = nullptr);

    void setIcon(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void paintIcon();

    int m_index = 0;
    bool m_stale = true;
};
