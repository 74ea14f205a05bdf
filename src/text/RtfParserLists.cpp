// The parser's lists: the list table, its overrides and the old paragraph numbering.
#include "text/RtfParser.h"

void RtfParser::listWord(RtfWord word, const RtfToken &token)
{
    const bool overrides = state().destination == RtfDestination::ListOverrideTable;
    const int param = token.param;
    switch (word) {
    case RtfWord::List: m_lists.beginList(); break;
    case RtfWord::ListLevel: m_lists.beginLevel(); break;
    case RtfWord::LevelNumbering: m_lists.setLevelNumbering(param); break;
    case RtfWord::ListOverride: m_lists.beginOverride(); break;
    case RtfWord::ListId:
        if (overrides)
            m_lists.setOverrideListId(param);
        else
            m_lists.setListId(param);
        break;
    case RtfWord::ListNumber:
        if (overrides)
            m_lists.setOverrideNumber(param);
        break;
    default: break;
    }
}

void RtfParser::pnWord(RtfWord word, const RtfToken &token)
{
    switch (word) {
    case RtfWord::PnBullet: m_pn.bullet = true; break;
    case RtfWord::PnBody: m_pn.body = true; break;
    case RtfWord::PnLevel: m_pn.level = qBound(0, token.param - 1, RtfListTable::maxLevels - 1); break;
    case RtfWord::PnNumbering: {
        const QByteArrayView w = token.word;
        m_pn.nfc = w == "pnucrm" ? 1 : w == "pnlcrm" ? 2 : w == "pnucltr" ? 3 : w == "pnlcltr" ? 4 : 0;
        break;
    }
    default: break;
    }
}

// The numbering the {\*\pn ...} group gave goes to the paragraph the group stands in.
void RtfParser::endPn()
{
    if (m_groups.isEmpty())
        return;
    RtfParaState &p = state().para;
    p.pnLevel = m_pn.level;
    p.pnStyle = RtfListTable::styleForNumbering(m_pn.bullet ? 23 : m_pn.nfc, m_pn.level);
}
