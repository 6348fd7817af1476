#pragma once

// The PFR and VPIP fields of a range window, left after typing: the typed end limited to 0-100 and shown with
// one decimal, the other end following so the two never cross. One table for every range window that has
// them.
#include "tests/support/UserInput.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

// Types each end into its field over what it holds (ClickIntoField, select all, keys), leaves the field with
// Tab, and checks both fields.
inline void CheckLeftPercentFields(wxTextCtrl* pPFR, wxTextCtrl* pVPIP)
{
    ASSERT_NE(pPFR, nullptr);
    ASSERT_NE(pVPIP, nullptr);
    struct Case
    {
        bool bVPIP; // typed into VPIP, else into PFR
        const char* pszTyped;
        const char* pszPFR;
        const char* pszVPIP;
    };
    const Case cases[] = {
        {true, "150", "0.0 %", "100.0 %"},
        {false, "150", "100.0 %", "100.0 %"},
        {true, "-5", "0.0 %", "0.0 %"},
        {true, "20", "0.0 %", "20.0 %"},
        {false, "30", "30.0 %", "30.0 %"},
        {true, "12.25", "12.2 %", "12.2 %"}, // 12.25 is exact in binary: the tie goes to the even digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        wxTextCtrl* pField = c.bVPIP ? pVPIP : pPFR;
        ASSERT_TRUE(ClickIntoField(pField));
        PressKey('a', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return pField->GetStringSelection() == pField->GetValue(); }, kEventLimit));
        TypeKeys(c.pszTyped);
        PressKey(WXK_TAB);
        ASSERT_TRUE(
            WaitFor([&] { return pVPIP->GetValue().EndsWith(" %") && pPFR->GetValue().EndsWith(" %"); },
                    kEventLimit));
        EXPECT_EQ(pPFR->GetValue(), c.pszPFR);
        EXPECT_EQ(pVPIP->GetValue(), c.pszVPIP);
    }
}
