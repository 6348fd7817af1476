/*
 * Drives the clipboard entries of the range dialogs' context menus with real clicks and key
 * presses. WithTextInput opens the postflop dialog on its text tab and hands the input to a test
 * body, ChooseFromMenu answers a right-click menu and returns its entries, and IsOffered looks one
 * of them up. The bodies run inside the dialog's modal loop, so a dialog has to be closed from
 * there before the test can go on. The system clipboard carries the state: the second test copies
 * in the preflop dialog, closes it and pastes in the postflop one.
 */
#include "common/Clipboard.h"
#include "core/range/HandRangeBase.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "platform/ui/WxText.h"
#include "tests/evranges/model/NormalRange.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

namespace {

// Opens the postflop dialog on its text tab and runs fnInside with the range input.
void WithTextInput(const std::function<void(CHandRangeDialogEVPostflop&, wxTextCtrl&)>& fnInside)
{
    CHandRangeDialogEVPostflop dialog(nullptr, TestWindowContext());
    auto pLine = std::make_unique<CConditionsEVANDList>();
    pLine->AddRangeTextCondition("AA");
    dialog.m_Conditions.Add(std::move(pLine));
    // The answer is set up before DoModal because DoModal blocks until the dialog ends; the Close
    // button pressed at the end of the callback is what ends it.
    AnswerModal([&](wxDialog& shown) {
        // Without a window manager the keys go to the window under the pointer.
        wxUIActionSimulator().MouseMove(shown.GetScreenRect().GetPosition() + wxPoint(60, 60));
        HandlePendingEvents();
        PressKey(WXK_F2);
        auto* pText = static_cast<wxTextCtrl*>(shown.FindWindow(IDC_EVR_TEXT));
        ASSERT_TRUE(WaitFor([&] { return pText->IsShownOnScreen(); }, kEventLimit));
        fnInside(static_cast<CHandRangeDialogEVPostflop&>(shown), *pText);
        PressButton(&shown, IDC_EVR_CLOSE);
    });
    dialog.DoModal();
}

// Right-clicks the window and chooses the entry of its menu; returns the entries as they were offered.
std::vector<MenuEntry> ChooseFromMenu(wxWindow& dialog, wxWindow& target, const wxString& strEntry)
{
    std::vector<MenuEntry> aOffered;
    // The watch has to exist before the right click, since an open menu keeps control until it is
    // answered. An empty strEntry means look without choosing: the entries are recorded and Escape
    // closes the menu.
    CMenuWatch watch(&dialog, [&](const std::vector<MenuEntry>& aEntries) {
        aOffered = aEntries;
        if (strEntry.empty())
            wxUIActionSimulator().Char(WXK_ESCAPE);
        else
            CMenuWatch::ChooseWithKeys(aEntries, strEntry);
    });
    EXPECT_TRUE(WaitForMenuAnswer([&] { ClickWindow(&target, wxMOUSE_BTN_RIGHT); }, !strEntry.empty()))
        << "the menu never closed on " << strEntry;
    return aOffered;
}

// False stands for a disabled entry as well as for one that is not in the menu, so EXPECT_FALSE
// accepts either, while EXPECT_TRUE needs the entry both present and enabled.
bool IsOffered(const std::vector<MenuEntry>& aEntries, const wxString& strLabel)
{
    for (const MenuEntry& entry : aEntries)
        if (entry.strLabel == strLabel)
            return entry.bEnabled;
    return false;
}

} // namespace

TEST(CClipboardTest, CutAndPasteInTheRangeInput)
{
    WithTextInput([](CHandRangeDialogEVPostflop& dialog, wxTextCtrl& text) {
        text.ChangeValue("AA,KK");
        // Nothing selected: no cut or copy.
        ASSERT_TRUE(ClickIntoField(&text));
        std::vector<MenuEntry> aEntries = ChooseFromMenu(dialog, text, wxString());
        ASSERT_FALSE(aEntries.empty());
        EXPECT_FALSE(IsOffered(aEntries, "Cut"));
        EXPECT_FALSE(IsOffered(aEntries, "Copy"));
        EXPECT_TRUE(IsOffered(aEntries, "Select all"));

        // The last two characters.
        ASSERT_TRUE(ClickIntoField(&text));
        // With the caret behind "AA,KK", two Shift+Left steps select "KK"; cutting it leaves "AA,"
        // with the caret at the end, where the paste below goes in.
        PressKey(WXK_LEFT, wxMOD_SHIFT);
        PressKey(WXK_LEFT, wxMOD_SHIFT);
        ChooseFromMenu(dialog, text, "Cut");
        EXPECT_EQ(text.GetValue(), "AA,");
        EXPECT_EQ(GetClipboardText(), "KK");

        // A pasted line break goes; the pasted text lands at the caret (a text in no range notation is
        // pasted as it is).
        SetClipboardText("QQ\nJJ");
        ASSERT_TRUE(ClickIntoField(&text));
        ChooseFromMenu(dialog, text, "Paste");
        EXPECT_EQ(text.GetValue(), "AA,QQJJ");
    });
}

TEST(CClipboardTest, ARangeCopiedWithWeightsInBracketsPastesBackWithItsWeights)
{
    const std::string strRange = "40:QQ,JJ,100:AA";
    {
        CHandRangeDialogEVPreflop dialog(nullptr, TestWindowContext());
        dialog.m_strRange = strRange;
        dialog.m_strParentRange = "random";
        AnswerModal([](wxDialog& shown) {
            wxWindow* pRangeText = shown.FindWindow(IDC_EVP_RANGE_TEXT);
            const std::vector<MenuEntry> aEntries =
                ChooseFromMenu(shown, *pRangeText, "Copy with weights in square brackets");
            EXPECT_TRUE(IsOffered(aEntries, "Copy"));
            PressButton(&shown, IDC_EVP_CANCEL);
        });
        dialog.DoModal();
    }
    // This proves that the brackets reached the clipboard, so the paste below really starts from
    // the bracket notation.
    EXPECT_NE(GetClipboardText().find("[40]"), std::string::npos);
    WithTextInput([&](CHandRangeDialogEVPostflop& dialog, wxTextCtrl& text) {
        ASSERT_TRUE(ClickIntoField(&text));
        ChooseFromMenu(dialog, text, "Paste");
        // The pasted text need not be spelled like strRange, so the comparison is with its
        // normalized form.
        EXPECT_EQ(ToUtf8(text.GetValue()), NormalRange(strRange));
    });
}
