#pragma once

#include "settings/FormatOperation.h"

#include <QWidget>

class DsButton;
class QLabel;
class TwipsPlacer;

// The text tab of the settings dialog: the formatting commands as push buttons, and the
// picture `PanelShow` that opens them as a floating panel.
class TextTab : public QWidget
{
    Q_OBJECT
public:
    TextTab(TwipsPlacer &placer, QWidget *parent = nullptr);

    DsButton *bALeft;
    DsButton *bAlCenter;
    DsButton *bAlRight;
    DsButton *bFont;
    DsButton *bFontCol;
    DsButton *bFill;
    DsButton *bSave;
    DsButton *dsButton1;
    QLabel *PanelShow;

signals:
    void operation(FormatOperation operation);
    void panelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    DsButton *button(const QString &name, const QString &caption, FormatOperation operation);

    QWidget *m_shape; // the grey shape the buttons stand on
};
