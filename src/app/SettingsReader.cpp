/*
 * Turns the lines into values by position alone: the line number picks the setting and a fixed
 * column skips its "Name=" prefix, which is not checked. read() starts from the defaults,
 * overwrites them one step at a time and returns at the first step that fails, so the values and
 * failedAt together tell the applier how far it may go. Line numbers and columns must match what
 * SettingsWriter produces.
 */
#include "app/SettingsReader.h"

#include "app/SettingsText.h"
#include "settings/FieldRules.h"

#include <optional>

namespace {

using SettingsText::field;

// Most characters taken from a free-text line; the rest is cut off.
constexpr int textLength = 500;

// Keeps a reference to the list, which must outlive it. A line number outside the list gives an
// empty string, so a short file fails at the first step that needs a digit from a missing line.
class LineSource
{
public:
    explicit LineSource(const QStringList &lines) : m_lines(lines) {}

    QString line(int n) const { return n >= 1 && n <= m_lines.size() ? m_lines[n - 1] : QString(); }

    // Last character of the line as a digit; nothing for a non-digit or an empty line.
    std::optional<int> lastDigit(int n) const
    {
        const QString l = line(n);
        // isDigit() also accepts the decimal digits of other scripts, all above '9'; without the
        // second test the subtraction would give a number beyond 9.
        if (l.isEmpty() || !l.back().isDigit() || l.back().unicode() > '9')
            return std::nullopt;
        return l.back().unicode() - '0';
    }

    // A flag: "1" is on, any other digit off.
    std::optional<bool> flag(int n) const
    {
        // Only the last character counts: "Lip=1" is on, "Lip=10" is off.
        const auto d = lastDigit(n);
        return d ? std::optional<bool>(*d == 1) : std::nullopt;
    }

    // The digit of a three-state check box: 0, 1 or 2.
    std::optional<int> checkState(int n) const
    {
        const auto d = lastDigit(n);
        return d && *d <= 2 ? d : std::nullopt;
    }

private:
    const QStringList &m_lines;
};

} // namespace

SettingsReader::Result SettingsReader::read(const QStringList &lines,
                                            const SettingsValues &defaults)
{
    Result r;
    r.values = defaults;
    SettingsValues &v = r.values;
    const LineSource src(lines);

    // Returns a copy of the result with everything stored up to now, so each value must be
    // assigned only after its own check has passed.
    auto fail = [&r](Step step) {
        r.failedAt = step;
        return r;
    };

    // Too many lines means the positions cannot be relied on, so nothing is read. Too few are let
    // through and fail later, an empty file at Mode.
    if (lines.size() > SettingsText::lineCount)
        return fail(Lines);

    const auto isFul = src.flag(2);
    if (!isFul)
        return fail(Mode);
    v.isFul = *isFul;

    const auto top = src.checkState(4);
    if (!top)
        return fail(AlwaysOnTop);
    v.alwaysOnTop = *top;

    const auto bars = src.flag(5);
    if (!bars)
        return fail(ScrollBars);
    v.scrollBars = *bars;

    const auto lip = src.flag(6);
    if (!lip)
        return fail(Snap);
    v.snap = *lip;

    // The opacity boxes clamp what they are given; a text that is no number then fails.
    const QString skinOpacity = FieldRules::clampOpacity(field(src.line(7), 12, 3));
    if (!FieldRules::int16(skinOpacity))
        return fail(SkinOpacity);
    v.skinOpacity = skinOpacity;

    const QString textOpacity = FieldRules::clampOpacity(field(src.line(8), 12, 3));
    if (!FieldRules::int16(textOpacity))
        return fail(TextOpacity);
    v.textOpacity = textOpacity;

    // One character from column 10, just after "AutoSave=", and 0 to 2 as for the other
    // three-state boxes.
    const auto autoSave = FieldRules::int16(field(src.line(9), 10, 1));
    if (!autoSave || *autoSave < 0 || *autoSave > 2)
        return fail(AutoSave);
    v.autoSave = *autoSave;

    // The colour is stored signed: the default 0x80000005 is written as -2147483643, whose 11
    // characters fit the 12 taken here.
    const auto background = FieldRules::int32(field(src.line(10), 12, 12));
    if (!background)
        return fail(Background);
    v.textBackground = *background;

    // The size lines: the box keeps at most 32500, the loaded size keeps the value itself,
    // which must fit 16 bits.
    const QString height = field(src.line(11), 12, 6);
    const auto loadedHeight = FieldRules::int16(height);
    if (!loadedHeight)
        return fail(TextHeight);
    v.textHeight = FieldRules::clampSize(height);
    r.loadedTextHeight = *loadedHeight;

    const QString width = field(src.line(12), 11, 6);
    const auto loadedWidth = FieldRules::int16(width);
    if (!loadedWidth)
        return fail(TextWidth);
    v.textWidth = FieldRules::clampSize(width);
    r.loadedTextWidth = *loadedWidth;

    // Both lines form one step: if either is damaged, neither is stored and the default place
    // stays whole.
    const auto left = FieldRules::number(field(src.line(13), 13, 6));
    const auto topPos = FieldRules::number(field(src.line(14), 12, 6));
    if (!left || !topPos)
        return fail(Position);
    v.left = *left;
    v.top = *topPos;

    v.openPage = field(src.line(15), 10, textLength);

    const auto icon = src.lastDigit(26);
    if (!icon || *icon > 3)
        return fail(Icon);
    v.icon = *icon;

    const auto toTray = src.checkState(3);
    if (!toTray)
        return fail(ToTray);
    v.toTray = *toTray;

    const auto enabled = FieldRules::int16(field(src.line(18), 9, textLength));
    if (!enabled)
        return fail(TaskEnabled);
    v.taskEnabled = *enabled;
    // Any text is accepted, even an empty one, so reading never stops at the name, date or time.
    v.taskName = field(src.line(19), 10, textLength);
    v.taskDate = field(src.line(20), 10, textLength);
    v.taskTime = field(src.line(21), 10, textLength);
    const auto type = FieldRules::int16(field(src.line(22), 10, textLength));
    if (!type)
        return fail(TaskType);
    v.taskType = *type;
    const auto ignore = FieldRules::int16(field(src.line(23), 12, textLength));
    if (!ignore)
        return fail(IgnoreDate);
    v.ignoreDate = *ignore;
    v.taskText = field(src.line(24), 6, textLength);
    return r;
}
