#pragma once

#include <functional>
#include <memory>
#include <string>

// The name of a playability profile by its index ("" when it names none); an empty function names none.
using PlayabilityNameFn = std::function<std::string(int)>;

// What the list box needs of an EV condition list in its mode 1: the list's display text in the ESC
// mark-up of the styled static text (UTF-8). The condition lists of the EV window implement it; the list
// box does not own them.
class CConditionTextSource
{
  public:
    virtual ~CConditionTextSource() = default;
    // bFlag: the list box's m_bConditionDisplayFlag; nPercentDecimals: the decimals of a share below 100 %;
    // fnPlayabilityName: the names of the playability profiles the conditions name.
    virtual std::string GetDisplayText(bool bFlag, int nPercentDecimals,
                                       const PlayabilityNameFn& fnPlayabilityName) const = 0;
    // The serialised list, as the condition tree stores it ("" when the list has no such form).
    virtual std::string GetSaveText() const { return std::string(); }
};

// Makes a condition list from its save text; the EV subsystem installs it, so the controls never depend
// on the EV model. Null for an empty text or while no factory is installed (the condition tree then
// keeps the text alone).
using ConditionListFactory = std::function<std::unique_ptr<CConditionTextSource>(const std::string&)>;
void SetConditionListFactory(ConditionListFactory factory);
std::unique_ptr<CConditionTextSource> MakeConditionList(const std::string& strSaveText);
