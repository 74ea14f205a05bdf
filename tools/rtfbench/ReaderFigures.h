#pragma once

#include <QByteArray>

// Prints, for one page of RTF, the speed of each stage of reading it: the tokens alone, the
// reader alone (bytes to runs of text and formats, no document), the whole load into a
// QTextDocument, and the same runs inserted into a bare document, with the ratio of the load
// to that baseline.
void printReaderFigures(const char *name, const QByteArray &rtf, int runs);
