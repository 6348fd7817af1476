#pragma once

#include "controls/model/ConditionTextSource.h"
#include "ev/model/ConditionsEVANDList.h"

#include <memory>
#include <string>
#include <vector>

// The hand filter of a postflop action: a hand takes the action when one of the AND lists holds. The
// list owns its AND lists; copies are deep.
// It is the condition text source of the owner-drawn list box (a header-only interface, no window code).
class CConditionsEVORList : public CConditionTextSource
{
  public:
    CConditionsEVORList() = default;
    virtual ~CConditionsEVORList() = default;
    // Deep copies.
    CConditionsEVORList(const CConditionsEVORList& other) { Copy(other); }
    CConditionsEVORList& operator=(const CConditionsEVORList& other);

    // Takes the list over and appends it; a null list is ignored (false).
    bool Add(std::unique_ptr<CConditionsEVANDList> pList);
    int GetCount() const { return int(m_aLists.size()); }
    // The AND list at nIndex; null outside 0 .. count - 1.
    CConditionsEVANDList* GetAt(int nIndex) const;
    // Deletes the AND list at nIndex; an index outside the list does nothing.
    void RemoveAt(int nIndex);
    void RemoveAll() { m_aLists.clear(); }

    // Replaces the lists by deep copies of the source's.
    void Copy(const CConditionsEVORList& source);

    // Repairs every entry stored in the older form (CConditionsEVEntry::RepairUnsetOptions); true when one
    // changed.
    bool RepairUnsetOptions();

    // Exactly one AND list holding exactly the all-hands entry.
    bool IsAllHands() const;
    // The default filter of a new postflop action: all hands at 100 percent.
    static std::unique_ptr<CConditionsEVORList> CreateAllHands();

    // The AND lists' save texts joined by "|".
    std::string GetSaveText() const override;
    // A new list from a save text; null for an empty text. A text starting with "|" gives a list without
    // AND lists (the split stops at the first empty piece).
    static std::unique_ptr<CConditionsEVORList> ParseSaveText(const std::string& strText);

    // Display text (AND lists joined by the OR separator) and HTML text (joined by "<br>").
    std::string GetDisplayText(bool bLong, int nDecimals,
                               const PlayabilityNameFn& fnPlayabilityName) const override;
    std::string GetHtmlText(bool bLong, int nDecimals, const PlayabilityNameFn& fnPlayabilityName) const;

  private:
    std::vector<std::unique_ptr<CConditionsEVANDList>> m_aLists;
};
