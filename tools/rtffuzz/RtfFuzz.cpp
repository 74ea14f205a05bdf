// libFuzzer target for the RTF reader: any input must load without a crash, a hang or
// runaway memory, and what loads must save and load again.
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    QTextDocument document;
    RtfReader::read(input, &document);
    // The writer must cope with whatever the reader built: its output is ASCII, reads back
    // to the same text, and saving that again gives the same bytes.
    const QByteArray saved = RtfWriter::write(document);
    for (const char c : saved) {
        if (uchar(c) >= 0x80 || (uchar(c) < 0x20 && c != '\r' && c != '\n'))
            std::abort();
    }
    QTextDocument again;
    RtfReader::read(saved, &again);
    if (again.toPlainText() != document.toPlainText())
        std::abort();
    if (RtfWriter::write(again) != saved)
        std::abort();
    return 0;
}
