#pragma once

#include <array>
#include <string>
#include <vector>

// One drop-down list of the postflop conditions: its items (owner-drawn combo texts, each ending in five
// "°"), the selected index (-1 = none) and whether it is enabled.
struct ConditionCombo
{
    std::vector<std::string> m_items;
    int m_nSelection = -1;
    bool m_bEnabled = true;
};

// The eighteen cascading condition lists of the "Hand strength" page without a window: made hands (kind,
// detail, sub-detail), flush draws (kind, target, hole cards) and straight draws (kind, detail, hole
// cards), each with a qualifier list beside it. Choosing an item of a cascading list refills and enables
// the lists after it; the window copies the lists' items, selections and enabled states into its combos.
class CConditionCascade
{
  public:
    enum Index
    {
        MADE_KIND = 0,
        MADE_KIND_QUALIFIER,
        MADE_DETAIL,
        MADE_DETAIL_QUALIFIER,
        MADE_SUBDETAIL,
        MADE_SUBDETAIL_QUALIFIER,
        FLUSH_KIND,
        FLUSH_KIND_QUALIFIER,
        FLUSH_TARGET,
        FLUSH_TARGET_QUALIFIER,
        FLUSH_HOLE_CARDS,
        FLUSH_HOLE_CARDS_QUALIFIER,
        STRAIGHT_KIND,
        STRAIGHT_KIND_QUALIFIER,
        STRAIGHT_DETAIL,
        STRAIGHT_DETAIL_QUALIFIER,
        STRAIGHT_HOLE_CARDS,
        STRAIGHT_HOLE_CARDS_QUALIFIER,
        COUNT
    };
    // Indices of the made-hand kinds (MADE_KIND).
    enum MadeKind
    {
        KIND_ANY = 0,
        KIND_STRAIGHT_FLUSH,
        KIND_FOUR_OF_A_KIND,
        KIND_FULL_HOUSE,
        KIND_FLUSH,
        KIND_STRAIGHT,
        KIND_THREE_OF_A_KIND,
        KIND_TWO_PAIR,
        KIND_ONE_PAIR,
        KIND_OVERCARDS,
        KIND_NOTHING
    };
    // Qualifier indices.
    enum Qualifier
    {
        EXACTLY = 0,
        OR_BETTER = 1,
        OR_WORSE = 2
    };
    // Control ids of the lists, in index order.
    static const std::array<int, COUNT> kControlIds;
    // Groups of the reset buttons.
    enum Group
    {
        GROUP_MADE_HANDS = 0,
        GROUP_FLUSH_DRAWS = 1,
        GROUP_STRAIGHT_DRAWS = 2
    };

    // Filled as at start-up: item 0 selected everywhere, every cascade at its reset state.
    CConditionCascade();

    const ConditionCombo& Get(int nIndex) const { return m_combos[size_t(nIndex)]; }
    int GetSelection(int nIndex) const { return m_combos[size_t(nIndex)].m_nSelection; }
    // The selection of every list, in index order.
    std::array<int, COUNT> GetSelections() const;

    // The user chose item nItem of list nIndex (an index outside its items leaves it without a
    // selection); a cascading list refills the lists after it.
    void Select(int nIndex, int nItem);
    // A reset button: item 0 of the group's first list, then its cascade.
    void ResetGroup(int nGroup);

    // Eighteen pieces "%02d%0d": the selection ("-1" for none) and 1 when enabled, else 0.
    std::string GetConditionState() const;
    // Restores a state text; nothing for 53 characters or fewer (false). Cascading lists refill at once,
    // so the indices after them apply to the refilled items.
    bool ApplyConditionState(std::string strState);

  private:
    ConditionCombo& At(int nIndex) { return m_combos[size_t(nIndex)]; }
    void Fill(int nIndex, const std::vector<std::string>& items);
    void Empty(int nIndex);
    void Enable(int nIndex, bool bEnable) { At(nIndex).m_bEnabled = bEnable; }
    void SetSelection(int nIndex, int nItem);
    // Runs the selection handler of a cascading list; false for other lists.
    bool RunHandler(int nIndex);

    void OnMadeHandKind();
    void OnMadeHandDetail();
    void OnMadeHandSubdetail();
    void OnFlushDrawKind();
    void OnFlushDrawTarget();
    void OnFlushDrawHoleCards();
    void OnStraightDrawKind();
    void OnStraightDrawDetail();

    std::array<ConditionCombo, COUNT> m_combos;
};
