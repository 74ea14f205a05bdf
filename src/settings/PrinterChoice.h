#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Choosing the printer lives in a module of its own (libplumka-print.so), loaded at the
// first print: the print support it needs would otherwise be loaded and linked at every
// start, for a command used now and then.
namespace PrinterChoice {

// Shows the print dialog for `printer`, offering the selection when there is one; false
// when cancelled.
using Dialog = std::function<bool(QPrinter &printer, bool selection, QWidget *owner)>;

// The module's entry: the printer the user accepted, or null when the dialog was
// cancelled. Without printers on the machine the dialog proposes a PDF file `pdfPath`.
// `dialog` may be empty: the standard print dialog then shows. The caller deletes the
// printer when the page is printed.
using Entry = QPagedPaintDevice *(*)(bool selection, QWidget *owner, const QString &pdfPath,
                                     const Dialog &dialog);

inline constexpr char entryName[] = "plumkaChoosePrinter";
inline constexpr char moduleName[] = "libplumka-print.so";

} // namespace PrinterChoice
