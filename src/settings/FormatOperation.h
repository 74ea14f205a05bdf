#pragma once

#include <optional>

// The eight formatting commands, offered by the settings dialog's text tab and by the
// formatting panel alike.
enum class FormatOperation {
    AlignLeft,
    AlignCentre,
    AlignRight,
    Font,
    TextColor,
    BackColor,
    SavePage,
    Print,
};

// The panel's toolbar buttons by their 1-based index; 4 and 8 are separators.
inline std::optional<FormatOperation> panelOperation(int index)
{
    switch (index) {
    case 1:
        return FormatOperation::AlignLeft;
    case 2:
        return FormatOperation::AlignCentre;
    case 3:
        return FormatOperation::AlignRight;
    case 5:
        return FormatOperation::Font;
    case 6:
        return FormatOperation::TextColor;
    case 7:
        return FormatOperation::BackColor;
    case 9:
        return FormatOperation::SavePage;
    case 10:
        return FormatOperation::Print;
    default:
        return std::nullopt;
    }
}
