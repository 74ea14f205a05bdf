/*
 * Copies the enclosing group's state on opening, so that closing brings it back.
 */
#include "text/RtfGroupStack.h"

bool RtfGroupStack::push()
{
    if (m_states.isEmpty()) {
        m_states.append(RtfGroupState());
    } else if (m_states.size() < maxDepth) {
        const RtfGroupState copy = m_states.last();
        m_states.append(copy);
    } else {
        ++m_uncounted;
        return false;
    }
    return true;
}

bool RtfGroupStack::pop()
{
    // Groups that are only counted are the innermost: at depth 1026, two closings pass before a
    // state goes.
    if (m_uncounted > 0) {
        --m_uncounted;
        return true;
    }
    if (!m_states.isEmpty())
        m_states.removeLast();
    return !m_states.isEmpty();
}
