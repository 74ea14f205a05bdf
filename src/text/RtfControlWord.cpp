#include "text/RtfControlWord.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A name as it follows the backslash, without its number. The view points at a string literal, so
// an entry can be built at compile time and costs no allocation.
struct Entry
{
    std::string_view name;
    // Names may share a meaning: cb, chcbpat and highlight all give Background. The entry ulc is
    // listed as Unknown, so it has the same result as a name that is absent, although it begins
    // like the underline words.
    RtfWord word;
};

// Sorted by name, so a missing or doubled word is easy to see.
constexpr Entry entries[] = {
    {"aftncn", RtfWord::SkipDestination},
    {"aftnsep", RtfWord::SkipDestination},
    {"aftnsepc", RtfWord::SkipDestination},
    {"annotation", RtfWord::SkipDestination},
    {"ansi", RtfWord::Ansi},
    {"ansicpg", RtfWord::AnsiCodePage},
    {"atnauthor", RtfWord::SkipDestination},
    {"atnid", RtfWord::SkipDestination},
    {"author", RtfWord::SkipDestination},
    {"b", RtfWord::Bold},
    {"blue", RtfWord::Blue},
    {"bullet", RtfWord::Bullet},
    {"buptim", RtfWord::SkipDestination},
    {"caps", RtfWord::Caps},
    {"cb", RtfWord::Background},
    {"cell", RtfWord::Cell},
    {"cellx", RtfWord::CellRight},
    {"cf", RtfWord::Foreground},
    {"chcbpat", RtfWord::Shading},
    {"chdate", RtfWord::PrintedField},
    {"chdpa", RtfWord::PrintedField},
    {"chdpl", RtfWord::PrintedField},
    {"chpgn", RtfWord::PrintedField},
    {"chtime", RtfWord::PrintedField},
    {"clbrdrb", RtfWord::CellBorder},
    {"clbrdrl", RtfWord::CellBorder},
    {"clbrdrr", RtfWord::CellBorder},
    {"clbrdrt", RtfWord::CellBorder},
    {"clcbpat", RtfWord::CellShading},
    {"clmgf", RtfWord::CellMerge},
    {"clmrg", RtfWord::CellMerge},
    {"clvmgf", RtfWord::CellMerge},
    {"clvmrg", RtfWord::CellMerge},
    {"colortbl", RtfWord::ColorTable},
    {"comment", RtfWord::SkipDestination},
    {"cpg", RtfWord::FontCodePage},
    {"creatim", RtfWord::SkipDestination},
    {"deff", RtfWord::DefaultFont},
    {"dibitmap", RtfWord::PictureOtherKind},
    {"dn", RtfWord::Sub},
    {"do", RtfWord::Shape},
    {"doccomm", RtfWord::SkipDestination},
    {"dptxbxtext", RtfWord::TextBox},
    {"emdash", RtfWord::EmDash},
    {"emfblip", RtfWord::PictureOtherKind},
    {"emspace", RtfWord::EmSpace},
    {"endash", RtfWord::EnDash},
    {"enspace", RtfWord::EnSpace},
    {"f", RtfWord::Font},
    {"fcharset", RtfWord::FontCharset},
    {"fi", RtfWord::FirstIndent},
    {"field", RtfWord::Field},
    {"fldinst", RtfWord::FieldInstruction},
    {"fldrslt", RtfWord::FieldResult},
    {"fonttbl", RtfWord::FontTable},
    {"footer", RtfWord::SkipDestination},
    {"footerf", RtfWord::SkipDestination},
    {"footerl", RtfWord::SkipDestination},
    {"footerr", RtfWord::SkipDestination},
    {"footnote", RtfWord::Note},
    {"fs", RtfWord::FontSize},
    {"ftncn", RtfWord::SkipDestination},
    {"ftnsep", RtfWord::SkipDestination},
    {"ftnsepc", RtfWord::SkipDestination},
    {"green", RtfWord::Green},
    {"header", RtfWord::SkipDestination},
    {"headerf", RtfWord::SkipDestination},
    {"headerl", RtfWord::SkipDestination},
    {"headerr", RtfWord::SkipDestination},
    {"highlight", RtfWord::Background},
    {"i", RtfWord::Italic},
    {"ilvl", RtfWord::ListItemLevel},
    {"info", RtfWord::SkipDestination},
    {"intbl", RtfWord::InTable},
    {"itap", RtfWord::TableLevel},
    {"jpegblip", RtfWord::PictureJpeg},
    {"keywords", RtfWord::SkipDestination},
    {"ldblquote", RtfWord::LeftDoubleQuote},
    {"levelnfc", RtfWord::LevelNumbering},
    {"levelnfcn", RtfWord::LevelNumbering},
    {"li", RtfWord::LeftIndent},
    {"lin", RtfWord::LeftIndent},
    {"line", RtfWord::Line},
    {"list", RtfWord::List},
    {"listid", RtfWord::ListId},
    {"listlevel", RtfWord::ListLevel},
    {"listoverride", RtfWord::ListOverride},
    {"listoverridetable", RtfWord::ListOverrideTable},
    {"listtable", RtfWord::ListTable},
    {"listtext", RtfWord::ListText},
    {"lquote", RtfWord::LeftQuote},
    {"ls", RtfWord::ListNumber},
    {"ltrmark", RtfWord::LtrMark},
    {"mac", RtfWord::Mac},
    {"macpict", RtfWord::PictureOtherKind},
    {"nestcell", RtfWord::NestCell},
    {"nestrow", RtfWord::NestRow},
    {"nesttableprops", RtfWord::NestTableProps},
    {"nonesttables", RtfWord::SkipDestination},
    {"nonshppict", RtfWord::SkipDestination},
    {"nosupersub", RtfWord::NoSuperSub},
    {"object", RtfWord::Object},
    {"operator", RtfWord::SkipDestination},
    {"page", RtfWord::Page},
    {"par", RtfWord::Par},
    {"pard", RtfWord::Pard},
    {"pc", RtfWord::Pc},
    {"pca", RtfWord::Pca},
    {"pich", RtfWord::PictureHeight},
    {"pichgoal", RtfWord::PictureGoalHeight},
    {"picscalex", RtfWord::PictureScaleX},
    {"picscaley", RtfWord::PictureScaleY},
    {"pict", RtfWord::Picture},
    {"picw", RtfWord::PictureWidth},
    {"picwgoal", RtfWord::PictureGoalWidth},
    {"plain", RtfWord::Plain},
    {"pmmetafile", RtfWord::PictureOtherKind},
    {"pn", RtfWord::Pn},
    {"pncard", RtfWord::PnNumbering},
    {"pndec", RtfWord::PnNumbering},
    {"pngblip", RtfWord::PicturePng},
    {"pnlcltr", RtfWord::PnNumbering},
    {"pnlcrm", RtfWord::PnNumbering},
    {"pnlvl", RtfWord::PnLevel},
    {"pnlvlblt", RtfWord::PnBullet},
    {"pnlvlbody", RtfWord::PnBody},
    {"pnord", RtfWord::PnNumbering},
    {"pntext", RtfWord::ListText},
    {"pntxta", RtfWord::SkipDestination},
    {"pntxtb", RtfWord::SkipDestination},
    {"pnucltr", RtfWord::PnNumbering},
    {"pnucrm", RtfWord::PnNumbering},
    {"printim", RtfWord::SkipDestination},
    {"qc", RtfWord::AlignCenter},
    {"qd", RtfWord::AlignJustify},
    {"qj", RtfWord::AlignJustify},
    {"ql", RtfWord::AlignLeft},
    {"qmspace", RtfWord::QmSpace},
    {"qr", RtfWord::AlignRight},
    {"rdblquote", RtfWord::RightDoubleQuote},
    {"red", RtfWord::Red},
    {"result", RtfWord::Result},
    {"revtim", RtfWord::SkipDestination},
    {"ri", RtfWord::RightIndent},
    {"rin", RtfWord::RightIndent},
    {"row", RtfWord::Row},
    {"rquote", RtfWord::RightQuote},
    {"rtlmark", RtfWord::RtlMark},
    {"rxe", RtfWord::SkipDestination},
    {"sa", RtfWord::SpaceAfter},
    {"sb", RtfWord::SpaceBefore},
    {"sect", RtfWord::Sect},
    {"shp", RtfWord::Shape},
    {"shpgrp", RtfWord::Shape},
    {"shpinst", RtfWord::ShapeInstance},
    {"shppict", RtfWord::ShapePicture},
    {"shprslt", RtfWord::SkipDestination},
    {"shptxt", RtfWord::TextBox},
    {"sn", RtfWord::ShapePropertyName},
    {"strike", RtfWord::Strike},
    {"striked", RtfWord::Strike},
    {"stylesheet", RtfWord::SkipDestination},
    {"sub", RtfWord::Sub},
    {"subject", RtfWord::SkipDestination},
    {"super", RtfWord::Super},
    {"tab", RtfWord::Tab},
    {"tc", RtfWord::SkipDestination},
    {"template", RtfWord::SkipDestination},
    {"title", RtfWord::SkipDestination},
    {"trowd", RtfWord::RowDefaults},
    {"txbxcontent", RtfWord::TextBox},
    {"txe", RtfWord::SkipDestination},
    {"u", RtfWord::Unicode},
    {"uc", RtfWord::UnicodeSkip},
    {"ud", RtfWord::Ud},
    {"ul", RtfWord::Underline},
    {"ulc", RtfWord::Unknown},
    {"uld", RtfWord::Underline},
    {"uldash", RtfWord::Underline},
    {"uldashd", RtfWord::Underline},
    {"uldashdd", RtfWord::Underline},
    {"uldb", RtfWord::Underline},
    {"ulhwave", RtfWord::Underline},
    {"ulldash", RtfWord::Underline},
    {"ulnone", RtfWord::UnderlineNone},
    {"ulth", RtfWord::Underline},
    {"ulthd", RtfWord::Underline},
    {"ulthdash", RtfWord::Underline},
    {"ulthdashd", RtfWord::Underline},
    {"ulthdashdd", RtfWord::Underline},
    {"ulthldash", RtfWord::Underline},
    {"ululdbwave", RtfWord::Underline},
    {"ulw", RtfWord::Underline},
    {"ulwave", RtfWord::Underline},
    {"up", RtfWord::Super},
    {"upr", RtfWord::Upr},
    {"v", RtfWord::Hidden},
    {"wbitmap", RtfWord::PictureOtherKind},
    {"wmetafile", RtfWord::PictureOtherKind},
    {"xe", RtfWord::SkipDestination},
    {"zwj", RtfWord::Zwj},
    {"zwnj", RtfWord::Zwnj},
};

// A name out of order stops the build. The order is by character code and a shorter name comes
// before its extensions, as in ul, ulc, uld. Equal neighbours pass this check, so a doubled name
// has to be spotted by eye. Lookups do not depend on the order, because they go through the hash
// index.
static_assert(std::is_sorted(std::begin(entries), std::end(entries),
                             [](const Entry &a, const Entry &b) { return a.name < b.name; }));

// Open addressing over a power-of-two table, built once: a control word comes for nearly
// every character of an office suite's page (\uN), so the lookup is one hash and mostly
// one comparison.
class WordIndex
{
public:
    WordIndex()
    {
        // A letter that has no entry must read as Unknown, since find() returns this table's value
        // without any further check.
        m_letters.fill(RtfWord::Unknown);
        for (const Entry &e : entries) {
            // One-letter names go into both tables, though find() takes them from this one. The
            // cast matters where char is signed: a byte from 0x80 up would otherwise give a
            // negative index.
            if (e.name.size() == 1)
                m_letters[uchar(e.name[0])] = e.word;
            // A taken slot sends the entry on to the next free one, and the mask wraps the end
            // round to the start: a name that hashes to 511 and finds it taken tries slot 0 next.
            std::size_t i = hash(e.name) & mask;
            while (m_slots[i])
                i = (i + 1) & mask;
            m_slots[i] = &e;
        }
    }

    RtfWord find(std::string_view name) const
    {
        // One-letter words (\u before every character of an office suite's page, \b, \i,
        // \f) are looked up in a table of their own, without hashing or comparing.
        if (name.size() == 1)
            return m_letters[uchar(name[0])];
        // Walks the same path as the constructor, so a stored name is met before any empty slot.
        // The first empty slot therefore proves that the name is not in the list. This holds
        // because entries are never removed; a slot emptied later would hide the names placed
        // beyond it. An empty name equals no entry and ends as Unknown too.
        for (std::size_t i = hash(name) & mask; m_slots[i]; i = (i + 1) & mask) {
            if (m_slots[i]->name == name)
                return m_slots[i]->word;
        }
        return RtfWord::Unknown;
    }

private:
    // Must stay a power of two, because the mask replaces a division: 600 & 511 is 88, the
    // remainder of 600 by 512.
    static constexpr std::size_t size = 512;
    static constexpr std::size_t mask = size - 1;
    // Keeps the table less than half full, so that runs of taken slots stay short and there is
    // always an empty slot to end the search for an unknown name. With 256 entries the build
    // stops, and the size has to be doubled.
    static_assert(std::size(entries) < size / 2);

    // The FNV-1a hash: each byte is mixed in with an exclusive or and then spread by the
    // multiplication. Unsigned overflow wraps by definition, and the width of size_t may change
    // the values but not the result of a lookup, because storing and finding use the same
    // function.
    static std::size_t hash(std::string_view name)
    {
        std::size_t h = 2166136261u;
        for (const char c : name)
            h = (h ^ uchar(c)) * 16777619u;
        // The mask keeps just the lowest nine bits, so the bits above them are folded in first.
        return h ^ (h >> 9);
    }

    // A null pointer marks a free slot. The pointers stay valid because the entries are constants
    // with static lifetime.
    std::array<const Entry *, size> m_slots{};
    // Indexed by the byte of a one-letter name.
    std::array<RtfWord, 256> m_letters{};
};

} // namespace

// Expects the bare name: "b" is found, while "\b" and "b0" are not. Case counts, so "PAR" is
// Unknown. The length goes along with the pointer, so the name can be a piece of a larger buffer
// with no zero after it.
RtfWord RtfControlWord::lookup(QByteArrayView word)
{
    // Built at the first call; C++ makes other threads wait until it is complete, and later calls
    // only read it.
    static const WordIndex index;
    return index.find(std::string_view(word.data(), size_t(word.size())));
}

bool RtfControlWord::isDestination(RtfWord word)
{
    switch (word) {
    case RtfWord::SkipDestination:
    case RtfWord::FontTable:
    case RtfWord::ColorTable:
    case RtfWord::Object:
    case RtfWord::Result:
    case RtfWord::Upr:
    case RtfWord::Ud:
    case RtfWord::Picture:
    case RtfWord::ShapePicture:
    case RtfWord::Field:
    case RtfWord::FieldInstruction:
    case RtfWord::FieldResult:
    case RtfWord::Shape:
    case RtfWord::ShapeInstance:
    case RtfWord::ShapePropertyName:
    case RtfWord::TextBox:
    case RtfWord::Note:
    case RtfWord::NestTableProps:
    case RtfWord::ListTable:
    case RtfWord::ListOverrideTable:
    case RtfWord::Pn:
    case RtfWord::ListText:
        return true;
    default:
        return false;
    }
}
