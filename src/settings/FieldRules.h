#pragma once

#include <QString>
#include <optional>

// Number rules of the settings dialog's boxes and of the settings file. Both decimal
// separators are accepted, so a value typed or stored under either locale reads back.
namespace FieldRules {

// The number at the start of the text (sign, digits, one decimal separator); 0 when
// there is none. Used by the boxes' change handlers.
double leadingNumber(const QString &text);

// The whole text (blanks around allowed) as a number, or nothing when it is not one.
std::optional<double> number(const QString &text);

// The whole text as an integer of the given range, halves rounded to the even neighbour;
// nothing when it is not a number or does not fit.
std::optional<int> int16(const QString &text);
std::optional<qint32> int32(const QString &text);

// An opacity box keeps 0..100: above 100 becomes "100", below 0 becomes "0", anything
// else stays as typed.
QString clampOpacity(const QString &text);

// A size box always ends up holding a number of at most 32500 twips: more than that, or
// text that is no number, becomes "32500".
QString clampSize(const QString &text);

// The opacity a box stands for: its leading number within 0..100, or fully opaque when
// it holds no number at all (empty, a lone point), so such a box never hides a window.
int opacityValue(const QString &text);

// What the settings file gets from a box: its text when that is a number, else the value
// the program uses, so a stored line always reads back.
QString storedOpacity(const QString &text);
QString storedSize(const QString &text);

inline constexpr int maxTextSize = 32500;

} // namespace FieldRules
