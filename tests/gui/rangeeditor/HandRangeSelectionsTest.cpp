/*
 * Opens a row's range window with a flop set and saves a picture of each of its four selection
 * pages. The assertions only cover that the window opens and gets the board; how the pages look is
 * left to the pictures.
 */
#include "tests/gui/rangeeditor/HandRangeDialogTestSupport.h"

#include "controls/OwnerdrawedCombobox.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowShot.h"

namespace {

class HandRangeSelectionsTest : public HandRangeDialogTest
{
  protected:
    // The row's window on the "Grouping options" page with the selection page shown.
    CHandRangeDialog* OpenOnPage(int nRow, const wxString& strRange, int nPage)
    {
        // Gives null when the row does not open, so callers check the result before using it.
        CHandRangeDialog* p = OpenRow(nRow, strRange);
        if (!p)
            return nullptr;
        ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
        ClickTab(p, IDC_HR_TAB_SELECTION, nPage);
        return p;
    }
    void SetFlop(const char* pszFlop)
    {
        Dlg().m_editFlop->SetValue(pszFlop);
        Dlg().m_checkFlop->SetValue(true);
    }
};

TEST_F(HandRangeSelectionsTest, PagesLookWhole)
{
    SetFlop("Kh7c2d");
    Dlg().m_editRange[3]->ChangeValue("QQ+,AK");
    CHandRangeDialog* p = OpenOnPage(5, "22+,A2s+,KTs+,ATo+", 0);
    ASSERT_NE(p, nullptr);
    // The board may reach the window only after events have run, so the pictures wait for it.
    ASSERT_TRUE(WaitFor([&] { return p->m_strBoard == "Kh7c2d"; }));
    for (int nPage = 0; nPage < 4; ++nPage) {
        ClickTab(p, IDC_HR_TAB_SELECTION, nPage);
        printf("page %d -> %d\n", nPage, static_cast<wxNotebook*>(p->FindWindow(IDC_HR_TAB_SELECTION))->GetSelection());
        HandlePendingEvents(500);
        SaveWindowShot(p, wxString::Format("handrange-selection-%d", nPage).c_str());
    }
}

} // namespace
