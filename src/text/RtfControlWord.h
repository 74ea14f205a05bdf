#pragma once

#include <QByteArrayView>

// The control words the reader acts on; every other word is ignored.
enum class RtfWord {
    Unknown,
    SkipDestination, // a destination whose text is not part of the page
    // document and tables
    Ansi, AnsiCodePage, Mac, Pc, Pca, DefaultFont, FontTable, ColorTable, FontCharset,
    FontCodePage, Font, Red, Green, Blue, UnicodeSkip, Unicode, Upr, Ud, Object, Result,
    // text
    Par, Line, Tab, Sect, Page, Cell, Row, NestCell, NestRow, EmDash, EnDash, EmSpace, EnSpace, QmSpace,
    Bullet, LeftQuote, RightQuote, LeftDoubleQuote, RightDoubleQuote, Zwj, Zwnj, LtrMark,
    RtlMark,
    PrintedField, // the page number, date or time a printed page shows there
    // character formatting
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, Hidden, Super, Sub, NoSuperSub,
    FontSize, Foreground, Background, Shading, Caps,
    // paragraph formatting
    Pard, AlignLeft, AlignCenter, AlignRight, AlignJustify, LeftIndent, RightIndent,
    FirstIndent, SpaceBefore, SpaceAfter,
    // tables
    InTable, TableLevel, RowDefaults, CellRight, CellShading, CellBorder, CellMerge,
    NestTableProps,
    // lists
    ListTable, ListOverrideTable, List, ListLevel, LevelNumbering, ListId, ListOverride,
    ListNumber, ListItemLevel, ListText, Pn, PnLevel, PnBullet, PnBody, PnNumbering,
    // pictures and fields
    Picture, PicturePng, PictureJpeg, PictureOtherKind, PictureWidth, PictureHeight,
    PictureGoalWidth, PictureGoalHeight, PictureScaleX, PictureScaleY, ShapePicture, Field,
    FieldInstruction, FieldResult,
    // shapes, text boxes and notes
    Shape, ShapeInstance, ShapePropertyName, TextBox, Note,
};

class RtfControlWord
{
public:
    static RtfWord lookup(QByteArrayView word);
    // Whether the word starts a destination: it does so only first in its group (after
    // `{` or `{\*`), and anywhere else it is skipped alone like any unknown word.
    static bool isDestination(RtfWord word);
};
