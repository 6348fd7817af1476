#pragma once

#include <string>

// What the list box needs of an EV condition list in its mode 1: the list's display text in the ESC
// mark-up of the styled static text (UTF-8). The condition lists of the EV window implement it; the list
// box does not own them.
class CConditionTextSource
{
  public:
    virtual ~CConditionTextSource() = default;
    // bFlag: the list box's m_bConditionDisplayFlag.
    virtual std::string GetDisplayText(bool bFlag) const = 0;
};
