#pragma once

#include <array>
#include <string>
#include <vector>

// The drop-down lists of the "Hand strength" tab of the postflop condition dialog without their windows:
// three cascades (made hands, flush draws, straight draws) whose selected item indices are the sixteen
// values of a hand-strength condition, in the field order of CConditionsEVEntry. Each list has its items
// (texts as shown), its selection (-1 when empty) and its enabled flag; the dialog copies them into its
// combo boxes after every change.
class CHandStrengthPickers
{
  public:
    enum EPicker
    {
        MadeHand,                  // 1414: category
        MadeHandCompare,           // 1415
        MadeHandDetail,            // 1416
        MadeHandDetailCompare,     // 1417
        MadeHandExtra,             // 1418: second detail
        MadeHandExtraCompare,      // 1419
        FlushDraw,                 // 1420
        FlushDrawCompare,          // 1421
        FlushDrawNuts,             // 1422
        FlushDrawNutsCompare,      // 1423
        FlushDrawHoleCards,        // 1029
        StraightDraw,              // 1030
        StraightDrawCompare,       // 1031
        StraightDrawDetail,        // 1032
        StraightDrawDetailCompare, // 1033
        StraightDrawHoleCards,     // 1034
        kPickers
    };
    enum EGroup
    {
        GroupMadeHands,
        GroupFlushDraws,
        GroupStraightDraws
    };
    // The made-hand category that stands for every hand, and the separator above it.
    static constexpr int kAllHands = 12;
    static constexpr int kSeparator = 11;

    struct Picker
    {
        std::vector<std::string> aItems;
        int nSelected = -1;
        bool bEnabled = false;
    };

    // All three groups filled and at item 0, the dependent lists empty and disabled.
    CHandStrengthPickers();

    const Picker& Get(int nPicker) const { return m_aPickers[size_t(nPicker)]; }
    // The user picked item nItem of a list: the lists below it in its cascade are refilled. An index
    // outside the list's items selects nothing.
    void Select(int nPicker, int nItem);
    // The group's first list back to item 0, its dependent lists emptied and disabled.
    void ResetGroup(int nGroup);
    void ResetAll();

    // The sixteen selections (-1 for an empty list), disabled lists included.
    std::array<int, kPickers> GetValues() const;
    // A condition is picked: a made-hand category 1-10 or all hands, or a flush or straight draw.
    bool IsConditionPicked() const;

  private:
    void SetItems(int nPicker, const std::vector<std::string>& aItems, bool bEnabled);
    void SelectFirst(int nPicker);
    void OnMadeHand();
    void OnMadeHandDetail();
    void OnMadeHandExtra();
    void OnFlushDraw();
    void OnFlushDrawNuts();
    void OnFlushDrawHoleCards();
    void OnStraightDraw();
    void OnStraightDrawDetail();
    int Sel(int nPicker) const { return m_aPickers[size_t(nPicker)].nSelected; }

    std::array<Picker, kPickers> m_aPickers;
};
