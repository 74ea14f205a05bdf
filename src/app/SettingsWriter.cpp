/*
 * Formats the values as fixed lines for SettingsReader, which finds them by line number and
 * column. lines() flattens or converts each value so that it stays on its own line, and bytes()
 * passes the list on for encoding.
 */
#include "app/SettingsWriter.h"

#include "app/SettingsText.h"

#include <cmath>

namespace {

// The dimmed state 2 is written as 0, so it comes back as off after a restart.
QString checked(int state)
{
    return state == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

// A line break inside a value would shift every later line of this positional file.
QString oneLine(QString text)
{
    // Each break becomes one space, so CR LF leaves two and the length stays the same.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Rounds to whole twips, halves away from zero: 5684.5 gives "5685".
QString position(double twips)
{
    return QString::number(std::llround(twips));
}

} // namespace

QStringList SettingsWriter::lines(const SettingsValues &v)
{
    return {
        QStringLiteral("[Main]"),
        QStringLiteral("IsFul=") + (v.isFul ? u'1' : u'0'),
        QStringLiteral("ToTray=") + checked(v.toTray),
        QStringLiteral("Top=") + checked(v.alwaysOnTop),
        QStringLiteral("SBars=") + (v.scrollBars ? u'1' : u'0'),
        QStringLiteral("Lip=") + (v.snap ? u'1' : u'0'),
        QStringLiteral("SkinTransp=") + oneLine(v.skinOpacity),
        QStringLiteral("TextTransp=") + oneLine(v.textOpacity),
        QStringLiteral("AutoSave=") + checked(v.autoSave),
        QStringLiteral("TextBackgr=") + QString::number(v.textBackground),
        QStringLiteral("TextHeight=") + oneLine(v.textHeight),
        QStringLiteral("TextWidth=") + oneLine(v.textWidth),
        QStringLiteral("ProgramLeft=") + position(v.left),
        QStringLiteral("ProgramTop=") + position(v.top),
        QStringLiteral("OpenPage=") + oneLine(v.openPage),
        QStringLiteral("Skin=") + oneLine(v.skin),
        QStringLiteral("[Organizer]"),
        QStringLiteral("Enabled=") + checked(v.taskEnabled),
        QStringLiteral("TaskName=") + oneLine(v.taskName),
        QStringLiteral("TaskDate=") + oneLine(v.taskDate),
        QStringLiteral("TaskTime=") + oneLine(v.taskTime),
        QStringLiteral("TaskType=") + QString::number(qint16(v.taskType)),
        QStringLiteral("IgnoreDate=") + QString::number(qint16(v.ignoreDate)),
        QStringLiteral("Text=") + oneLine(v.taskText),
        QStringLiteral("[Other]"),
        QStringLiteral("Icon=") + QString::number(v.icon),
    };
}

QByteArray SettingsWriter::bytes(const SettingsValues &values)
{
    return SettingsText::encode(lines(values));
}
