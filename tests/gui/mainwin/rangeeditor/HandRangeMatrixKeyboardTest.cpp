// The hand-range window's matrix from the keyboard: the arrow keys move over the cells, Space toggles the
// focused class as a click does, Tab leaves the matrix in one press; cells read as their classes.
#include "controls/OwnerDrawButton.h"
#include "platform/ui/Accessible.h"
#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"

namespace {

using HandRangeMatrixKeyboardTest = HandRangeDialogTest;

TEST_F(HandRangeMatrixKeyboardTest, ArrowKeysMoveSpaceTogglesTabLeaves)
{
    CHandRangeDialog* p = OpenRow(0, "");
    ASSERT_NE(p, nullptr);
    CMatrixDriver(*p).Cell(0, 0)->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == CMatrixDriver(*p).Cell(0, 0); }));
    struct Step
    {
        int nKey;
        int nRow, nColumn; // the cell focused after the key
    };
    // AA, right to AKs, down to KK, down to KQo, left to AQo, left at the edge stays.
    const Step aSteps[] = {
        {WXK_RIGHT, 0, 1}, {WXK_DOWN, 1, 1}, {WXK_DOWN, 2, 1}, {WXK_LEFT, 2, 0}, {WXK_LEFT, 2, 0}};
    for (const Step& step : aSteps) {
        SCOPED_TRACE(step.nKey);
        PressKey(step.nKey);
        EXPECT_EQ(wxWindow::FindFocus(), CMatrixDriver(*p).Cell(step.nRow, step.nColumn));
    }
    EXPECT_EQ(GetAccessibleName(CMatrixDriver(*p).Cell(2, 0)), "AQo");
    PressKey(WXK_SPACE);
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("AQo"));
    PressKey(WXK_SPACE);
    EXPECT_TRUE(Classes(p->m_model.m_range.GetGroupRange(0)).empty());

    PressKey(WXK_TAB);
    auto* pCell = dynamic_cast<COwnerDrawButton*>(wxWindow::FindFocus());
    EXPECT_EQ(pCell, nullptr) << "Tab stayed in the matrix on " << pCell->GetHandClassText();
    PressKey(WXK_TAB, wxMOD_SHIFT);
    EXPECT_NE(dynamic_cast<COwnerDrawButton*>(wxWindow::FindFocus()), nullptr)
        << "Shift+Tab did not come back";
}

} // namespace
