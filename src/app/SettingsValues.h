#pragma once

#include <QString>

// Everything the settings file holds, as the program reads and writes it. Texts that
// the dialog keeps as typed (opacities, sizes) stay texts.
struct SettingsValues
{
    bool isFul = false;
    int toTray = 0;      // check box state: 0, 1, or 2 (dimmed, counts as off)
    int alwaysOnTop = 0; // check box state, as toTray
    bool scrollBars = false;
    bool snap = false;
    QString skinOpacity = QStringLiteral("100");
    QString textOpacity = QStringLiteral("100");
    int autoSave = 0;                           // check box state, as toTray
    qint32 textBackground = qint32(0x80000005); // the system's window colour
    QString textHeight;
    QString textWidth;
    double left = 5685;
    double top = 4155;
    QString openPage;
    QString skin;
    int taskEnabled = 1;
    QString taskName = QStringLiteral("Нет задания");
    QString taskDate;
    QString taskTime;
    int taskType = -1;
    int ignoreDate = 0;
    QString taskText;
    int icon = 0;
};
