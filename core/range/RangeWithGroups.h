#pragma once

#include "common/SettingKeys.h"
#include "core/range/HandRangeBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

// A hand range divided into numbered, nested groups. Each group has a range text (and the range parsed
// from it), a colour, a display name, a parent group and cached equity figures. Group 0 is the root: a
// group with parent 0 sits at the top level, and the weights of every ancestor (group 0 included)
// discount the hands of a group. Groups exist only for the indices that were set; an index without a
// group behaves as an empty group (empty text, colour 0, parent 0, the empty range, figures -1.0).
//
// Parent chains are walked from a group upwards and end at group 0. A missing or negative parent counts as
// group 0, and a chain that comes back to a group it has already passed (a stored loop) ends there as if
// the next parent were group 0, so every walk ends.
//
// Each group also holds a second range: its range without the combinations holding a known card (board
// and dead cards), refreshed only by UpdateSecondRanges. The card-removal setting the owner hands in
// (FollowCardRemoval) chooses which of the two ranges the windows show.
//
// User-interface thread only; one object per range editor.
class CRangeWithGroups
{
  public:
    // The colour of a group created without one.
    static constexpr COLORREF kNoColor = COLORREF(-1);

    struct _CRangeWithGroupsData
    {
        std::string m_strText;
        COLORREF m_crColor = kNoColor;
        std::string m_strName;
        int m_nParent = 0;
        CHandRangeBase m_range;
        // m_range without the combinations that hold a known card.
        CHandRangeBase m_rangeSecond;
        // Equity, win and tie of the group's range in percent; -1.0 = not computed.
        double m_dEquity = -1.0;
        double m_dWin = -1.0;
        double m_dTie = -1.0;
    };

    CRangeWithGroups();
    CRangeWithGroups(const CRangeWithGroups&) = delete;
    CRangeWithGroups& operator=(const CRangeWithGroups&) = delete;
    virtual ~CRangeWithGroups();

    // Removes every group.
    void RemoveAllGroups();
    // Every group: text emptied, parent 0, both ranges cleared, figures -1.0; colour and name stay.
    void ResetGroups();
    // Number of slots (highest index set + 1, 0 when none); slots may be empty.
    int GetGroupArraySize() const;
    // Number of groups whose text is not empty.
    int CountNonEmptyGroups() const;

    // Access by index. The pointers and references stay owned by this object and are valid until the
    // group is removed (RemoveAllGroups, destruction). A missing group's range is a shared empty range
    // that callers must not change.
    _CRangeWithGroupsData* GetGroup(int nIndex) const;
    std::string GetGroupText(int nIndex) const;
    std::string GetGroupName(int nIndex) const;
    // The colour; 0 for a missing group, kNoColor for a group created without one.
    COLORREF GetGroupColor(int nIndex) const;
    int GetParentGroup(int nIndex) const;
    CHandRangeBase& GetGroupRange(int nIndex);
    CHandRangeBase& GetGroupSecondRange(int nIndex);
    // The second range while the card-removal setting is on, else the range.
    CHandRangeBase& GetGroupActiveRange(int nIndex);
    // Follows the card-removal setting nSetting (nonzero: on), which must outlive the object; until then
    // the setting's declared default.
    void FollowCardRemoval(const int& nSetting) { m_pCardRemoval = &nSetting; }
    bool IsCardRemovalOn() const { return *m_pCardRemoval != 0; }
    // Equity, win and tie in percent; -1.0 for a missing group or a figure not computed.
    double GetGroupPercent1(int nIndex) const;
    double GetGroupPercent2(int nIndex) const;
    double GetGroupPercent3(int nIndex) const;
    // Number of ancestors with an index of 1 or more (0 for a top-level group).
    int GetGroupDepth(int nIndex) const;
    // 1 when nAncestor lies on the parent chain of nIndex (nIndex itself does not count), else 0.
    int IsDescendantOf(int nIndex, int nAncestor) const;

    // Reads the percentage tokens ("10%") of the group texts with the choice the function returns at each
    // call (without one they select nothing), and the group texts with the all-hands keyword strKeyword
    // (until then CHandRangeBase::kBuiltInKeyword), which every group takes. The function must outlive the
    // object.
    void ReadPercentagesWith(std::function<RankingChoice()> getRanking, const std::string& strKeyword);
    // The choice the group texts are read with; its readers read them with it too.
    RankingChoice Ranking() const;
    // The text with its percentage tokens replaced by the classes they select in that choice (as it is
    // without one), for readers that take no rankings.
    std::string ResolvePercentages(const std::string& strText) const;

    // Sets text, colour (kept for an existing group when crColor is kNoColor) and parent of the group,
    // creating it when missing; the text is kept as given, the range is parsed from it with Ranking(). The
    // second range and the figures of an existing group stay. Nothing for a negative index.
    void SetGroup(int nIndex, const std::string& strText, COLORREF crColor, int nParent);
    // SetGroup, after cutting the text down to the parent's range (weights ignored) when bRestrictToParent
    // is set and the index is 1 or more; the cut text writes weights with at most nDecimals decimals.
    void UpdateGroupRange(const std::string& strText, COLORREF crColor, int nIndex, int nParent,
                          int bRestrictToParent, int nDecimals);
    // Colour or name of the group; a missing group is created empty at the top level first.
    void SetGroupColor(int nIndex, COLORREF crColor);
    void SetGroupName(int nIndex, const std::string& strName);
    // Stores equity, win and tie (percent) of an existing group; nothing for a missing one.
    void SetGroupPercents(double dEquity, double dWin, double dTie, int nIndex);
    // The second range of the group (every group for nIndex -1) becomes a copy of its range; while
    // the card-removal setting is on, every combination holding a card of strCards ("AhKd7c", blanks ignored)
    // is then removed from it. Two characters that are no card remove nothing; a last single one is ignored.
    void UpdateSecondRanges(const std::string& strCards, int nIndex);

    // Percentage (0-100) of hand class (r1, r2) that the ancestors leave to the group: the product of
    // the class's average weights in the ancestors' ranges. The group's own weight does not enter.
    double GetClassShare(int nIndex, int r1, int r2) const;
    // Number of combinations of the group, each counted with the group's weight and the class's average
    // weight in every ancestor (divided by 100). The 2 forms read the second ranges.
    double GetGroupComboShare(int nIndex) const;
    double GetGroupComboShare2(int nIndex) const;
    // The same for one class; the class's second rank comes first.
    double GetClassComboShare(int nIndex, int r2, int r1) const;
    double GetClassComboShare2(int nIndex, int r2, int r1) const;
    // The group's range text (compact form) with each combination's weight multiplied by the weights of
    // that combination in the ancestors' ranges (bSecondRange: the second ranges), weights with at most
    // nDecimals decimals; "" for a missing group.
    std::string GetEffectiveText(int nIndex, int bSecondRange, int nDecimals) const;

    // "Group n".
    static std::string GetDefaultGroupName(int n);

    // The group the owning window works on.
    int m_nCurrentGroup = 0;

  private:
    // The ancestors of the group from its parent up, ending with 0 (empty for group 0 and below).
    std::vector<int> GetAncestors(int nIndex) const;
    const CHandRangeBase& RangeOf(int nIndex, bool bSecond) const;
    double ClassComboShare(const std::vector<int>& ancestors, int nIndex, bool bSecond, int r1, int r2) const;

    std::function<RankingChoice()> m_getRanking;
    std::string m_strKeyword = CHandRangeBase::kBuiltInKeyword;
    static constexpr int kDefaultCardRemoval = Setting::CardRemovalEffect.nDefault;
    const int* m_pCardRemoval = &kDefaultCardRemoval;
    CHandRangeBase m_rangeEmpty;
    std::vector<std::unique_ptr<_CRangeWithGroupsData>> m_arrGroups;
    int m_nMaxGroupIndex = -1;
};
