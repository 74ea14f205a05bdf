#pragma once

#include "text/RtfTableRow.h"
#include "text/RtfTextSink.h"

// Where the reader puts the page's body: the text of RtfTextSink, and the tables' cells
// and rows. The document builder is the one the program uses; a sink that only gathers the
// runs measures or checks the reader without a document.
class RtfPageSink : public RtfTextSink
{
public:
    // The end of a cell or a row of the table at depth `level`.
    virtual void endCell(int level, const RtfCharState &chars, const RtfParaState &para) = 0;
    virtual void endRow(int level, const RtfTableRow &row) = 0;
    // Ends the current paragraph, in the formats of its text, when it holds anything; what
    // comes next starts a paragraph of its own.
    virtual void breakParagraph() = 0;
    // The file has been read: nothing more comes.
    virtual void finish() = 0;
};
