#pragma once

#include <QString>

// The glyphs of the symbol fonts (Symbol, Wingdings) come from a file as U+F020 to U+F0FF,
// the private-use places Unicode leaves them, which no ordinary font draws: Word's list
// bullets show as empty boxes. These are the Unicode characters they stand for.
namespace RtfSymbolMap {

// Whether the family is one of the symbol fonts whose glyphs the map knows.
bool isSymbolFamily(QStringView family);
// Whether the text holds a character of the symbols' private-use range.
bool hasSymbols(QStringView text);
// Replaces the symbols that have a Unicode character by it, as the font named by family
// draws them (Symbol, Wingdings; any other family, or none, takes Word's bullets).
void apply(QString &text, QStringView family);

} // namespace RtfSymbolMap
