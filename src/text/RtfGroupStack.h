#pragma once

#include "text/RtfState.h"

#include <QList>

// The open groups of an RTF file, kept on the heap so deep nesting cannot overflow the
// call stack. Beyond the depth cap further groups are only counted: their braces still
// pair up, and their formatting stays in the innermost kept group.
class RtfGroupStack
{
public:
    static constexpr int maxDepth = 1024;

    bool isEmpty() const { return m_states.isEmpty(); }
    // Open groups, the uncounted ones included.
    qsizetype depth() const { return m_states.size() + m_uncounted; }
    RtfGroupState &top() { return m_states.last(); }
    const RtfGroupState &top() const { return m_states.last(); }

    // Returns false when the group is beyond the cap and only counted.
    bool push();
    // Whether the innermost open group has a state of its own (is not only counted).
    bool topIsKept() const { return m_uncounted == 0; }
    // Returns false when the outermost group was closed.
    bool pop();

private:
    QList<RtfGroupState> m_states;
    qsizetype m_uncounted = 0;
};
