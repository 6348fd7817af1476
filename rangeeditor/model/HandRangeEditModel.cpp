/*
 * Converts the editor's range state to text and back, and builds undo, redo and the dialog's
 * result on that conversion. GetGroupedRangeText writes m_range as plain text or as one record per
 * group, and LoadRangeText reads either form. A snapshot is simply such a text, so whatever the
 * text does not carry is not restored by Undo or Redo. Edits go through m_range, with
 * m_strKnownCards taken out and group 0 copied to m_rangeFull. Snapshots are meant to be taken
 * after a change, because Undo treats the top entry as the present state.
 */
#include "rangeeditor/model/HandRangeEditModel.h"

#include "controls/model/RangeTreeItems.h"
#include "rangeeditor/model/EditModelText.h"

#include <cstdio>
#include <cstdlib>

const char* const kEmptyParentRangeMessage =
    "In order to divide a range into groups, you have to select a parent range.\r\nThe current range is "
    "empty.";

const char* const kNestedWeightsQuestion =
    "The current range contains weights on different levels (recursively weights).\nIn order to have proper "
    "results in equity calculations, the recursively weights have to be multiplied with it's parents "
    "weights.\nExample: Parent group is weighted by 90%, 1st subgroup is weighted by 80%.\nIt would be "
    "wrong to do some caculations with 80%, because the first group is absolutely weighted by 90% * 80% = "
    "72%.\n\nShould the Brantel do this calculations for you and adjust the nested weights?";

CHandRangeEditModel::CHandRangeEditModel(const CAppSettings& settings) : m_settings(settings)
{
    m_rangeFull.m_strKeyword = m_settings.m_strRandom;
    m_range.FollowCardRemoval(m_settings.m_nCardRemovalEffect);
    m_range.SetGroupColor(0, kEntireRangeColor);
    m_range.SetGroupName(0, kEntireRangeName);
    for (int g = 1; g <= kMaxGroup; ++g)
        m_range.SetGroupName(g, CRangeWithGroups::GetDefaultGroupName(g));
    m_range.m_nCurrentGroup = 0;
}

int CHandRangeEditModel::Ask(const std::string& strText, int nButtons) const
{
    // Answering No without a callback means GetResultRangeText returns nested weights
    // unmultiplied.
    return m_fnAnswer ? m_fnAnswer(strText, nButtons) : kAnswerNo;
}

int CHandRangeEditModel::GetEditedGroup() const
{
    return m_bGroupMode ? m_range.m_nCurrentGroup : 0;
}

void CHandRangeEditModel::RemoveKnownCards(int g)
{
    m_range.UpdateSecondRanges(m_strKnownCards, g);
}

void CHandRangeEditModel::StoreGroupFromRange(int g)
{
    // The range is written out as text and read back into the same group, which leaves text and
    // combinations in step; the parent is passed again so that the group keeps its place.
    const std::string strText = m_range.GetGroupRange(g).GetText(0, Decimals());
    m_range.UpdateGroupRange(strText, CRangeWithGroups::kNoColor, g, m_range.GetParentGroup(g), 0,
                             Decimals());
    RemoveKnownCards(g);
    // Copied after the known cards are removed, so m_rangeFull does not hold them either.
    if (g == 0)
        m_rangeFull = m_range.GetGroupRange(0);
}

// An empty field would shift the record's later fields (the reader collapses "°°"), so a name is never
// written empty.
std::string CHandRangeEditModel::RecordName(int g) const
{
    // The test for an empty name follows the clean-up, because a name made only of characters that
    // are stripped ends up empty as well.
    const std::string strName = SanitizeGroupName(m_range.GetGroupName(g));
    if (!strName.empty())
        return strName;
    return g == 0 ? std::string(kEntireRangeName) : CRangeWithGroups::GetDefaultGroupName(g);
}

std::string CHandRangeEditModel::GetGroupedRangeText(bool bWithCurrentGroup)
{
    return GetGroupedRangeText(m_range, bWithCurrentGroup);
}

std::string CHandRangeEditModel::GetGroupedRangeText(CRangeWithGroups& range, bool bWithCurrentGroup)
{
    const int nGroups = range.GetGroupArraySize();
    // Every existing group is normalised before any output, since the choice between plain text
    // and records below depends on the resulting group texts.
    for (int i = 0; i < nGroups; ++i) {
        if (!range.GetGroup(i))
            continue;
        const std::string strText = range.GetGroupRange(i).GetText(0, Decimals());
        // The colour is read from m_range even when another grouped range is being written: the
        // weighted copy made by GetResultRangeText is only a carrier of hands and weights, and
        // RecordName takes its names from m_range too.
        range.UpdateGroupRange(strText, m_range.GetGroupColor(i), i, range.GetParentGroup(i), 0, Decimals());
        range.UpdateSecondRanges(m_strKnownCards, i);
    }
    bool bAnyGroup = false;
    for (int i = 1; i < nGroups; ++i)
        bAnyGroup = bAnyGroup || !range.GetGroupText(i).empty();
    std::string strResult;
    // Without a filled group above 0 the result is plain text, with no records and no "$n" marker.
    if (!bAnyGroup) {
        strResult = range.GetGroupText(0);
    } else {
        for (int i = 0; i < nGroups; ++i) {
            // The text is parsed again to find out whether it yields hands; a group whose text
            // yields none gets no record.
            CHandRangeBase probe(m_settings.m_strRandom);
            probe.SetText(range.GetGroupText(i), range.Ranking());
            if (probe.GetText(0, Decimals()).empty())
                continue;
            const COLORREF cr = m_range.GetGroupColor(i);
            char szColor[16];
            // A COLORREF holds red in its lowest byte, so the digits come out as red, green, blue,
            // three each: 0xC0C0C0 gives 192192192.
            std::snprintf(szColor, sizeof szColor, "%03u%03u%03u", unsigned(cr & 0xFF),
                          unsigned((cr >> 8) & 0xFF), unsigned((cr >> 16) & 0xFF));
            strResult += range.GetGroupText(i) + kDegree + std::to_string(i) + kDegree +
                         std::to_string(range.GetParentGroup(i)) + kDegree + szColor + kDegree +
                         RecordName(i) + kDegree + std::to_string(range.GetGroupDepth(i)) + kDegree;
        }
        // The marker goes behind the last record, where LoadRangeText cuts it off before parsing
        // the records.
        if (bWithCurrentGroup && m_bGroupMode && range.m_nCurrentGroup > 0 &&
            range.m_nCurrentGroup < nGroups) {
            strResult += '$';
            strResult += std::to_string(range.m_nCurrentGroup);
        }
    }
    return ReplaceAll(strResult, ", ", ",");
}

bool CHandRangeEditModel::HasNestedWeights()
{
    const int nGroups = m_range.GetGroupArraySize();
    for (int g = 1; g < nGroups; ++g) {
        const CHandRangeBase& range = m_range.GetGroupRange(g);
        for (int nClass = 0; nClass < kClassCount; ++nClass) {
            const int r1 = ClassRank1(nClass);
            const int r2 = ClassRank2(nClass);
            // A class that the ancestors leave at 100 % needs no multiplication, whatever weight
            // the group itself gives it.
            if (m_range.GetClassShare(g, r1, r2) >= 100.0)
                continue;
            if (m_range.GetGroupComboShare(g) > 0.0)
                return true;
            // Each class owns 16 consecutive slots, and IsValidSlot passes over those that stand
            // for no real combination.
            for (int nSlot = nClass * 16; nSlot < nClass * 16 + 16; ++nSlot)
                if (IsValidSlot(nSlot) && range.m_dComboWeight[nSlot] < 100.0)
                    return true;
        }
    }
    return false;
}

std::string CHandRangeEditModel::GetResultRangeText(bool bAsk)
{
    // With bAsk false, or without nested weights, the text is returned as it stands and the
    // callback is not called.
    if (bAsk && HasNestedWeights()) {
        const int nAnswer = Ask(kNestedWeightsQuestion, kAskYesNoCancel);
        if (nAnswer == kAnswerCancel)
            return "Cancel";
        if (nAnswer == kAnswerYes) {
            // The multiplication runs on a copy, so the editor keeps the relative weights and
            // asking for the result twice does not multiply them twice.
            CRangeWithGroups temp;
            temp.FollowCardRemoval(m_settings.m_nCardRemovalEffect);
            const int nGroups = m_range.GetGroupArraySize();
            for (int i = 0; i < nGroups; ++i)
                temp.UpdateGroupRange(m_range.GetGroupRange(i).GetText(0, Decimals()),
                                      m_range.GetGroupColor(i), i, m_range.GetParentGroup(i), 0, Decimals());
            // Carried over so that the "$n" marker can be written for the copy as well.
            temp.m_nCurrentGroup = m_range.m_nCurrentGroup;
            // Deepest groups first, so that every share is taken from unchanged ancestors.
            for (int nLevel = nGroups - 1; nLevel >= 0; --nLevel) {
                for (int g = 1; g < nGroups; ++g) {
                    if (temp.GetGroupDepth(g) != nLevel)
                        continue;
                    CHandRangeBase& range = temp.GetGroupRange(g);
                    const CHandRangeBase copy(range);
                    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
                        if (!IsValidSlot(nSlot) || !copy.m_bComboSelected[nSlot])
                            continue;
                        const double dShare = temp.GetClassShare(g, SlotRank1(nSlot), SlotRank2(nSlot));
                        if (dShare < 100.0)
                            range.m_dComboWeight[nSlot] = copy.m_dComboWeight[nSlot] * dShare / 100.0;
                    }
                    // The weights were changed directly, so the stored text no longer matches them
                    // and must go before GetText is called.
                    range.m_strText.clear();
                    temp.UpdateGroupRange(range.GetText(0, Decimals()), CRangeWithGroups::kNoColor, g,
                                          temp.GetParentGroup(g), 0, Decimals());
                }
            }
            return GetGroupedRangeText(temp, true);
        }
    }
    return GetGroupedRangeText(true);
}

void CHandRangeEditModel::LoadRangeText(const std::string& strText, bool bShift, bool bCtrl)
{
    m_bCellHidden.fill(false);
    std::string strLoad = strText;
    // Everything from the "$" on is cut off, and the number behind it picks the edited group.
    // Zero, a non-number (atoi gives 0) or an index past the group array leaves the selection
    // alone.
    if (const size_t nDollar = strLoad.find('$'); nDollar != std::string::npos) {
        const int nGroup = std::atoi(strLoad.c_str() + nDollar + 1);
        if (nGroup > 0 && nGroup < m_range.GetGroupArraySize())
            m_range.m_nCurrentGroup = nGroup;
        strLoad.erase(nDollar);
    }
    CRangeTreeItems items;
    items.Parse(strLoad);
    // Grouped text replaces the whole state and returns from this branch, so Shift and Ctrl affect
    // plain text only.
    if (items.m_nCount > 0) {
        m_range.ResetGroups();
        // Texts first, parents second: a parent may come after its child in the records.
        for (int k = 0; k < items.m_nCount; ++k) {
            const int nId = items.GetField2(k);
            if (nId < 0 || nId > kMaxGroup)
                continue; // no such group slot: the record is dropped
            // Each group is first stored under parent 0, which is also where it stays if the
            // second pass rejects its parent.
            m_range.UpdateGroupRange(items.GetRange(k), items.GetColor(k), nId, 0, 0, Decimals());
            m_range.SetGroupColor(nId, items.GetColor(k));
            m_range.SetGroupName(nId, items.GetName(k));
        }
        for (int k = 0; k < items.m_nCount; ++k) {
            const int nId = items.GetField2(k);
            const int nParent = items.GetField3(k);
            // A parent must be another group that has text and does not itself descend from this
            // one, or the parent chain would become a loop. If group 1 names 2 and group 2 names
            // 1, the first record is accepted; the second is refused, because 1 already lies under
            // 2, and group 2 stays at the top.
            if (nId < 1 || nId > kMaxGroup || nParent < 1 || nParent > kMaxGroup || nParent == nId ||
                m_range.GetGroupText(nParent).empty() || m_range.IsDescendantOf(nParent, nId))
                continue; // the group stays under the entire range
            m_range.GetGroup(nId)->m_nParent = nParent;
        }
        // Done once all texts and parents are in place, and before group 0 is copied to
        // m_rangeFull.
        RemoveKnownCards(-1);
        m_rangeFull = m_range.GetGroupRange(0);
        SetGroupMode(true);
        return;
    }
    // Plain text describes the entire range only, so editing leaves group mode and returns to
    // group 0, overriding a "$n" found above.
    m_bGroupMode = false;
    m_range.m_nCurrentGroup = 0;
    CHandRangeBase& entire = m_range.GetGroupRange(0);
    std::string strNew = strLoad;
    if (bShift && bCtrl) {
        // Removal works on a copy, and percentage tokens are resolved first so that the text names
        // actual hands to take out.
        CHandRangeBase copy(entire);
        copy.m_strText.clear();
        copy.RemoveText(m_range.ResolvePercentages(strLoad));
        strNew = copy.GetText(0, Decimals());
    } else if (bShift || bCtrl) {
        // With "AA,KK" in place and "50:QQ" given, the new text is "50:QQ,100:AA,KK". An empty
        // given text leaves the current range as it was.
        std::string strCurrent = entire.GetText(0, Decimals());
        std::string strGiven = strLoad;
        if (!strGiven.empty())
            strGiven += ",";
        // The current part keeps full weight instead of taking the given part's last weight prefix.
        if (strGiven.find(':') != std::string::npos && !strCurrent.empty())
            strCurrent = "100:" + strCurrent;
        strNew = strGiven + strCurrent;
    }
    // The new text has to be complete by now, since it may be built from group 0, which is reset
    // here.
    m_range.ResetGroups();
    m_range.UpdateGroupRange(strNew, CRangeWithGroups::kNoColor, 0, 0, 0, Decimals());
    RemoveKnownCards(0);
    m_rangeFull = m_range.GetGroupRange(0);
}

void CHandRangeEditModel::SetEntireRangeText(const std::string& strText)
{
    m_range.UpdateGroupRange(strText, CRangeWithGroups::kNoColor, 0, 0, 0, Decimals());
    m_rangeFull = m_range.GetGroupRange(0);
    RemoveKnownCards(0);
    RemoveKnownCards(m_range.m_nCurrentGroup);
    // Clipping comes last, so that the groups are cut to the new entire range after it has lost
    // the known cards.
    ClipDescendantGroups(0);
}

void CHandRangeEditModel::TakeSnapshot()
{
    m_undoStack.Push(CUndoStackEntryHandRangeDialog(GetGroupedRangeText(true)));
}

bool CHandRangeEditModel::Undo()
{
    if (m_undoStack.IsEmpty())
        return false;
    // The top entry is the present state, so it moves to the redo stack and the entry beneath it
    // is loaded. After snapshots A and B, Undo loads A and keeps B for Redo.
    m_redoStack.Push(m_undoStack.Pop());
    RestoreSnapshot(m_undoStack.GetTop().m_strRange);
    // Cleared after the load, so that flags raised while loading do not survive it.
    m_bRangeChanged = m_bRangeChanged2 = false;
    return true;
}

bool CHandRangeEditModel::Redo()
{
    if (m_redoStack.IsEmpty())
        return false;
    const CUndoStackEntryHandRangeDialog entry = m_redoStack.Pop();
    RestoreSnapshot(entry.m_strRange);
    m_bRangeChanged = m_bRangeChanged2 = false;
    // The entry goes back on the undo stack, making its top the present state again, as the next
    // Undo expects.
    m_undoStack.Push(entry);
    return true;
}

void CHandRangeEditModel::RestoreSnapshot(const std::string& strText)
{
    // Loading without modifiers replaces the range instead of merging into it.
    LoadRangeText(strText);
}
