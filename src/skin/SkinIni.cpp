/*
 * Reads and writes a skin layout as 54 numbers, one to a line, each known by its line number
 * alone. parse() cuts the value out at the column that label() implies, checks it as a 16-bit
 * integer or a real as isIntegerLine() says, and passes it to store(), which picks the field. The
 * first bad line ends the reading, and the values before it stay usable. The label table,
 * isIntegerLine(), store(), write() and SkinLayout::merged() all rely on the same numbering and
 * must change together.
 */
#include "skin/SkinIni.h"

#include "platform/FileAccess.h"
#include "text/LegacyText.h"

#include <QStringList>

namespace {

// The label of line k is at index k - 1. Its length decides where the value is read: "TextDX=" has
// 7 characters, so that value starts at column 8. A longer or shorter label would shift the column
// for existing files.
const char *const labels[SkinIni::valueLines] = {
    "TextDX=",          "TextDY=",         "LabelHeight=",   "LabelWidth=",    "LabelTop=",
    "LabelLeft=",       "ListBtHeight=",   "ListBtWidth=",   "ListBtTop=",     "ListBtLeft=",
    "CutBtHeight=",     "CutBtWidth=",     "CutBtTop=",      "CutBtLeft=",     "CopyBtHeight=",
    "CopyBtWidth=",     "CopyBtTop=",      "CopyBtLeft=",    "PasteBtHeight=", "PasteBtWidth=",
    "PasteBtTop=",      "PasteBtLeft=",    "FindBtHeight=",  "FindBtWidth=",   "FindBtTop=",
    "FindBtLeft=",      "SwitchBtHeight=", "SwitchBtWidth=", "SwitchBtTop=",   "SwitchBtLeft=",
    "OptionsBtHeight=", "OptionsBtWidth=", "OptionsBtTop=",  "OptionsBtLeft=", "HelpBtHeight=",
    "HelpBtWidth=",     "HelpBtTop=",      "HelpBtLeft=",    "TrayBtHeight=",  "TrayBtWidth=",
    "TrayBtTop=",       "TrayBtLeft=",     "CloseBtHeight=", "CloseBtWidth=",  "CloseBtTop=",
    "CloseBtLeft=",     "TextWidth=",      "TextHeight=",    "SkinWidth=",     "SkinHeight=",
    "VisWidth=",        "VisHeight=",      "Clock_Top=",     "Clock_Left=",
};

// Accepts ASCII digits only. An empty view passes, so callers test for that themselves.
bool allDigits(QStringView s)
{
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Leaves *out untouched when it returns false.
bool parseInteger(QStringView text, qint16 *out)
{
    QStringView digits = text;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.mid(1);
    if (digits.isEmpty() || !allDigits(digits))
        return false;
    // parse() passes at most six characters, so the number fits an int, and the range test then
    // refuses values such as 40000 that a qint16 cannot hold.
    const int v = text.toInt();
    if (v < -32768 || v > 32767)
        return false;
    *out = static_cast<qint16>(v);
    return true;
}

// A decimal number with an optional sign and point: "250", "-12.5", ".5", "3.".
bool parseReal(QStringView text, float *out)
{
    QStringView body = text;
    if (!body.isEmpty() && (body.front() == u'+' || body.front() == u'-'))
        body = body.mid(1);
    // Only the first point splits the number. A second one stays in the fraction and fails the
    // digit test, so "1.2.3" is refused, as are exponents like "1e5".
    const qsizetype point = body.indexOf(u'.');
    const QStringView whole = point < 0 ? body : body.left(point);
    const QStringView fraction = point < 0 ? QStringView() : body.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    if (!allDigits(whole) || !allDigits(fraction))
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return false;
    *out = static_cast<float>(v);
    return true;
}

void store(SkinLayout &l, int line, qint16 i, float r)
{
    auto rectField = [r](SkinRect &rect, int k) {
        float *fields[4] = {&rect.height, &rect.width, &rect.top, &rect.left};
        *fields[k] = r;
    };
    if (line == 1)
        l.textOffsetX = i;
    else if (line == 2)
        l.textOffsetY = i;
    else if (line <= 6)
        rectField(l.dragArea, line - 3);
    else if (line <= 46)
        rectField(l.buttons[(line - 7) / 4], (line - 7) % 4);
    else if (line == 47)
        l.textWidth = i;
    else if (line == 48)
        l.textHeight = i;
    else if (line == 49)
        l.skinWidth = r;
    else if (line == 50)
        l.skinHeight = r;
    else if (line == 51)
        l.visibleWidth = i;
    else if (line == 52)
        l.visibleHeight = i;
    else if (line == 53)
        l.clockTop = r;
    else if (line == 54)
        l.clockLeft = r;
}

QString formatReal(float v)
{
    // QString::number ignores the system locale, so the decimal separator is the point that
    // parseReal() expects.
    return QString::number(static_cast<double>(v), 'g', 6);
}

} // namespace

QString SkinIni::label(int line)
{
    if (line < 1 || line > valueLines)
        return {};
    return QString::fromLatin1(labels[line - 1]);
}

// Names the lines whose fields are qint16. It has to match the lines for which store() uses its
// integer argument.
bool SkinIni::isIntegerLine(int line)
{
    return line == 1 || line == 2 || line == 47 || line == 48 || line == 51 || line == 52;
}

SkinIniResult SkinIni::read(const QString &path)
{
    // Only a regular file is opened: a pipe in its place would hold start-up for ever.
    QString why;
    const std::optional<QByteArray> bytes = FileAccess::read(path, maxFileBytes, &why);
    if (!bytes) {
        // Nothing was read, so linesRead stays 0 and the layout keeps its defaults.
        SkinIniResult r;
        r.error = QStringLiteral("cannot read %1: %2").arg(path, why);
        return r;
    }
    return parse(*bytes);
}

SkinIniResult SkinIni::parse(const QByteArray &bytes)
{
    SkinIniResult r;
    const QStringList lines = LegacyText::lines(bytes);
    // Tested before any value is stored, so a file that is too long yields no values at all. One
    // line beyond the 54 values is tolerated and never looked at.
    if (lines.size() > maxLines) {
        r.error = QStringLiteral("more than %1 lines").arg(maxLines);
        return r;
    }
    for (int line = 1; line <= valueLines; ++line) {
        if (line > lines.size()) {
            r.error = QStringLiteral("line %1 is missing").arg(line);
            return r;
        }
        const QString &text = lines.at(line - 1);
        const int column = valueColumn(line);
        if (text.size() < column) {
            r.error = QStringLiteral("line %1 has no value at column %2").arg(line).arg(column);
            return r;
        }
        // Columns count from 1 and mid() from 0. Text following the number within the six
        // characters spoils it: "TextDX=250 abc" yields "250 ab", which is refused.
        const QString value = text.mid(column - 1, 6).trimmed();
        qint16 i = 0;
        float f = 0;
        const bool good = isIntegerLine(line) ? parseInteger(value, &i) : parseReal(value, &f);
        if (!good) {
            r.error = QStringLiteral("line %1: \"%2\" is not a valid value").arg(line).arg(value);
            return r;
        }
        store(r.layout, line, i, f);
        // Set only after the value is stored, so on an error it names the last good line.
        r.linesRead = line;
    }
    return r;
}

QByteArray SkinIni::write(const SkinLayout &l)
{
    // The values are collected in line order: 2 offsets, 4 for the drag area, 40 for the ten
    // buttons and 8 more make the 54 that the loop below indexes.
    QStringList values;
    values << QString::number(l.textOffsetX) << QString::number(l.textOffsetY);
    auto addRect = [&values](const SkinRect &rect) {
        values << formatReal(rect.height) << formatReal(rect.width) << formatReal(rect.top)
               << formatReal(rect.left);
    };
    addRect(l.dragArea);
    for (const SkinRect &b : l.buttons)
        addRect(b);
    values << QString::number(l.textWidth) << QString::number(l.textHeight)
           << formatReal(l.skinWidth) << formatReal(l.skinHeight) << QString::number(l.visibleWidth)
           << QString::number(l.visibleHeight) << formatReal(l.clockTop) << formatReal(l.clockLeft);
    QByteArray out;
    for (int line = 1; line <= valueLines; ++line)
        out += (label(line) + values.at(line - 1)).toLatin1() + "\r\n";
    return out;
}
