// The range tips of the main window's rows on the screen the gallery runs on (768 pixels high), the main
// window where a new user finds it, under a window manager: the pointer rests on each row's range field,
// moved there through the X server, and the tip must show beside the pointer and still be there two
// seconds later.
#include "tests/gui/windows/WindowTable.h"

#include "controls/InputWithBackground.h"
#include "controls/PPToolTip.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/popupwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RangeTipTest : public CGalleryFixture
{
};

TEST_F(RangeTipTest, EveryRowsRangeTipStaysBesideThePointer)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, 5000);
    HandlePendingEvents();
    std::vector<size_t> rows;
    for (size_t nRow = 0; nRow < 10; ++nRow)
        if (Rows().Range(nRow) && Rows().Range(nRow)->IsShownOnScreen()) {
            // A wide range: its tip is at its tallest (the matrix and both counts).
            Rows().Range(nRow)->ChangeValue("22+,A2s+,K9s+,Q9s+,J9s+,T9s,A9o+,KTo+");
            Rows().ActiveBox(nRow)->SetValue(true);
            rows.push_back(nRow);
        }
    ASSERT_GE(rows.size(), 2u);
    CPPToolTip* pTip = Dlg().GetTooltip();
    ASSERT_NE(pTip, nullptr);
    std::vector<std::string> faults;
    for (const size_t nRow : rows) {
        SCOPED_TRACE(nRow);
        pTip->HideTip();
        // From elsewhere onto the field, as a hand moves the mouse.
        RestMouseAt(Rows().RangeHeading(), wxPoint(2, 2));
        HandlePendingEvents();
        wxWindow* pField = Rows().Range(nRow);
        const wxPoint ptClient(pField->GetClientSize().x / 2, pField->GetClientSize().y / 2);
        RestMouseAt(pField, ptClient);
        const std::string strRow = "row " + std::to_string(nRow);
        if (!WaitFor([&] { return pTip->IsTipShown(); }, 3000)) {
            faults.push_back(strRow + ": no tip");
            continue;
        }
        RunEventsFor(2000);
        if (!pTip->IsTipShown()) {
            faults.push_back(strRow + ": the tip hid again");
            continue;
        }
        const wxRect rcTip = pTip->GetTipWindow()->GetScreenRect();
        const wxPoint ptPointer = wxGetMousePosition();
        if (rcTip.Contains(ptPointer))
            faults.push_back(strRow + ": the tip stands under the pointer");
        const wxRect rcArea = wxDisplay(0u).GetClientArea();
        if (!rcArea.Contains(rcTip))
            faults.push_back(strRow + ": the tip reaches out of the screen");
    }
    pTip->HideTip();
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string str;
        for (const std::string& strFault : faults)
            str += "\n  " + strFault;
        return str;
    }();
}

} // namespace
