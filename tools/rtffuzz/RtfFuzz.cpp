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
    // The writer must cope with whatever the reader built, and its output must read back
    // to the same text.
    const QByteArray saved = RtfWriter::write(document);
    QTextDocument again;
    RtfReader::read(saved, &again);
    if (again.toPlainText() != document.toPlainText())
        std::abort();
    return 0;
}
