// The printing module: see PrinterChoice.h.
#include "settings/PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <type_traits>

// C linkage keeps the symbol name unmangled, so that QLibrary::resolve finds it by
// PrinterChoice::entryName.
extern "C" Q_DECL_EXPORT QPagedPaintDevice *
plumkaChoosePrinter(bool selection, QWidget *owner, const QString &pdfPath,
                    const PrinterChoice::Dialog &dialog)
{
    // Held by unique_ptr so that a cancelled dialog deletes the printer; release() below hands it
    // to the caller on acceptance.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
    }
    bool accepted = false;
    // An empty std::function tests false, which selects the standard dialog.
    if (dialog) {
        accepted = dialog(*printer, selection, owner);
    } else {
        QPrintDialog box(printer.get(), owner);
        box.setOption(QAbstractPrintDialog::PrintPageRange, false);
        box.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        box.setOption(QAbstractPrintDialog::PrintSelection, selection);
        // With a selection the dialog opens on "selection" rather than "all"; the option above
        // must be enabled for that choice to be offered.
        box.setPrintRange(selection ? QAbstractPrintDialog::Selection
                                    : QAbstractPrintDialog::AllPages);
        accepted = box.exec() == QDialog::Accepted;
    }
    return accepted ? printer.release() : nullptr;
}

// The program calls the entry through PrinterChoice::Entry: the two must not drift apart.
static_assert(std::is_same_v<decltype(&plumkaChoosePrinter), PrinterChoice::Entry>);
