// The node tooltip of the EV view: the item under the pointer and its HTML.
#include "common/AppSettings.h"
#include "common/StringIds.h"
#include "controls/HtmlEscape.h"
#include "controls/PPToolTip.h"
#include "ev/ChildFormViewEV.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVNodeTooltips.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

namespace {

// COLORREF keeps its bytes as 0x00BBGGRR, with red lowest, so 0xBEFFFF below is a light yellow and
// not a light cyan.
constexpr COLORREF s_crTipTop = 0xFFFFFF;
constexpr COLORREF s_crTipBottom = 0xEDE3E3; // RGB(227,227,237)
constexpr COLORREF s_crNoteTip = 0xBEFFFF;   // RGB(255,255,190)

// The first item in pre-order (a node, then each action's items and the child's subtree) for which
// fnTest gives a text; fnTest(node, action) is asked once per node with -1 and once per action.
template <class F> bool FindFirst(const CEVTreeNode* pNode, F fnTest)
{
    // Ends the recursion at an action without a child, and makes an empty tree a plain miss.
    if (!pNode)
        return false;
    if (fnTest(*pNode, -1))
        return true;
    // The search stops at the first hit, so what fnTest stored in its captures at that moment
    // survives. An action is asked before the subtree behind it.
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        if (fnTest(*pNode, i) || FindFirst(pNode->m_pActions[i]->m_pChild, fnTest))
            return true;
    return false;
}

std::string WordOr(int nId, const char* pszDefault)
{
    wxString strText;
    return FindResourceString(nId, strText) ? ToUtf8(strText) : std::string(pszDefault);
}

} // namespace

// Registers the whole view as one tool and gives no text here: OnToolTipDisplay works out the text
// for the pointer's place when a tip is about to show.
void CChildFormViewEV::CreateToolTip()
{
    m_pToolTip = std::make_unique<CPPToolTip>(m_pFrame->Context().Drawing());
    m_pToolTip->Create(this);
    m_pToolTip->SetMaxTipWidth(410);
    m_pToolTip->SetEffectBk(2, 5);
    m_pToolTip->SetColorBk(s_crTipTop, s_crTipTop, s_crTipBottom);
    m_pToolTip->SetInitialDelay(150);
    m_pToolTip->SetDisplayTime(20000);
    m_pToolTip->AddTool(this);
    Bind(WM_TOOLTIP_DISPLAY, &CChildFormViewEV::OnToolTipDisplay, this);
}

void CChildFormViewEV::OnToolTipDisplay(CPPToolTipDisplayEvent& event)
{
    // No tip over a warning of the view.
    if (IsEVMessageBoxOpen() || event.m_pToolWindow != this)
        return;
    bool bNote = false;
    // The item rectangles are in diagram coordinates, the mouse point in window ones. With the
    // view scrolled down by 200 pixels, a pointer at y 50 is looked up at y 250.
    const wxString strTip = GetTipTextAt(CalcUnscrolledPosition(event.m_ptMouse), bNote);
    if (strTip.empty())
        return;
    event.m_strText = strTip;
    // Three equal colours replace the gradient by a flat note background for this tip.
    if (bNote)
        event.m_crBegin = event.m_crMid = event.m_crEnd = s_crNoteTip;
}

// Searches in three stages: computed tips, then notes, then the history line of a node box. The
// computed tips are returned as the HTML the builders give, while the other two are escaped. bNote
// becomes true only for a note, and an empty result means no tip.
wxString CChildFormViewEV::GetTipTextAt(const wxPoint& p, bool& bNote) const
{
    bNote = false;
    EVTooltipContext context;
    context.nTableSize = m_tree.m_nTableSize;
    context.strCurrency = m_tree.m_strCurrency;
    context.bCashGame = m_tree.m_bCashGame != 0;
    context.strRandom = m_pFrame->Context().Settings().m_strRandom;
    context.nDecimals = m_pFrame->Context().Settings().m_nDecimals;
    context.strEquity = WordOr(IDS_EQUITY, "Equity");
    context.strWin = WordOr(IDS_WIN, "Win");
    context.strTie = WordOr(IDS_TIE, "Tie");
    std::string strTip;
    // Each kind of item over the whole tree before the next kind; the first that gives a text wins.
    auto find = [&](auto fnTest) { return FindFirst(m_tree.m_pRoot, fnTest); };
    // An empty text counts as a miss, so the search goes on to later items instead of stopping at
    // one with nothing to show.
    auto text = [&](const std::string& strText) {
        strTip = strText;
        return !strTip.empty();
    };
    const bool bFound =
        find([&](const CEVTreeNode& node, int i) {
            // The test of i comes first because the call with -1 stands for the node itself, which
            // has no action to index.
            for (int j = 0; i >= 0 && j < GetLineCount(node, i); ++j)
                if (GetRangeLineRect(node, i, j).Contains(p))
                    return text(BuildEVLineTip(node, i, j, context));
            return false;
        }) ||
        find([&](const CEVTreeNode& node, int i) {
            return i >= 0 && GetLabelRect(node, i).Contains(p) && text(BuildEVActionTip(node, i, context));
        }) ||
        find([&](const CEVTreeNode& node, int i) {
            for (int j = 0; i >= 0 && j < GetLineCount(node, i); ++j)
                if (GetLinePercentRect(node, i, j).Contains(p)) {
                    const CEVTreeNodeTextInfo& info = node.m_pActions[i]->m_TextInfo;
                    return text(BuildEVShareTip(info.m_AndFrequency[j], info.m_AndRangeShare[j],
                                                info.m_AndAllHandsShare[j]));
                }
            return false;
        }) ||
        find([&](const CEVTreeNode& node, int i) {
            const CEVTreeAction* pAction = i >= 0 ? node.m_pActions[i] : nullptr;
            return pAction && GetPercentRect(node, i).Contains(p) &&
                   text(BuildEVShareTip(pAction->m_Frequency, pAction->m_RangeShare,
                                        pAction->m_AllHandsShare));
        }) ||
        find([&](const CEVTreeNode& node, int i) {
            return i < 0 && GetEquityTextRect(node).Contains(p) && text(BuildEVEquityTip(node, context));
        }) ||
        find([&](const CEVTreeNode& node, int i) {
            return i < 0 && GetEVTextRect(node).Contains(p) && text(BuildEVResultTip(node, context));
        });
    if (bFound)
        return ToWx(strTip);
    // Notes and history lines are the user's or a file's text: shown literally.
    auto note = [&](const std::string& strText) {
        // Reports a hit whatever the text is; the node and action searches therefore test for an
        // empty note first.
        strTip = strText;
        bNote = true;
        return true;
    };
    const bool bNoteFound = find([&](const CEVTreeNode& node, int i) {
                                return i < 0 && !node.m_strNote.empty() && GetNoteMarker(node).Contains(p) &&
                                       note(node.m_strNote);
                            }) ||
                            find([&](const CEVTreeNode& node, int i) {
                                return i >= 0 && !node.m_pActions[i]->m_strNote.empty() &&
                                       GetActionNoteMarker(node, i).Contains(p) &&
                                       note(node.m_pActions[i]->m_strNote);
                            }) ||
                            (GetTreeNoteIconRect().Contains(p) && note(m_tree.m_strNote));
    if (bNoteFound)
        return EscapeHtmlText(ToWx(strTip));
    // The return value is not needed: strTip is still empty here, since text keeps a non-empty
    // string only on a hit, so a miss in this last search returns an empty string.
    find([&](const CEVTreeNode& node, int i) {
        if (i >= 0)
            return false;
        wxRect rc = ToView(node.m_rcPlayer);
        // Only the left three quarters of the box answer: of a box 120 wide, the first 90 pixels.
        rc.width = rc.width * 3 / 4;
        if (!rc.Contains(p))
            return false;
        strTip = node.m_strHistoryLine;
        return true;
    });
    return EscapeHtmlText(ToWx(strTip));
}
