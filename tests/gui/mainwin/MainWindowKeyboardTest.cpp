// The main window from the keyboard and through a screen reader's eyes: Tab walks every control of the
// main dialog in reading order and comes back, and every control a user acts on has a name.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "controls/InputWithBackground.h"
#include "platform/ui/Accessible.h"
#include "tests/support/KeyboardReach.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>

namespace {

class MainWindowKeyboardTest : public CMainFrameFixture, public ::testing::WithParamInterface<bool>
{
  protected:
    void SetUp() override
    {
        m_bShorthanded = GetParam();
        CMainFrameFixture::SetUp();
    }
};

TEST_P(MainWindowKeyboardTest, TabVisitsEveryControlOnceInReadingOrder)
{
    ExpectTabCycleVisitsEveryControlOnce(&Dlg(), true);
}

TEST_P(MainWindowKeyboardTest, TypedTextAfterTabLandsInTheNextRowsField)
{
    // From a row's range field, Tab through the row's controls reaches the next row's field.
    const int nFirst = GetParam() ? 4 : 0;
    CInputWithBackground* pField = Rows().Range(static_cast<size_t>(nFirst));
    CInputWithBackground* pNext = Rows().Range(static_cast<size_t>(nFirst + 1));
    pField->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pField; }));
    for (int i = 0; i < 40 && wxWindow::FindFocus() != pNext; ++i)
        PressKey(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), pNext);
    TypeKeys("QQ+");
    EXPECT_EQ(pNext->GetValue(), "QQ+");
}

TEST_P(MainWindowKeyboardTest, EveryInteractiveControlHasAName)
{
    int nInteractive = 0;
    const std::vector<std::string> aUnnamed = FindUnnamedInteractiveObjects(m_pFrame, &nInteractive);
    // The rows' controls, the board's, the menus and the tools: far more than a hundred.
    EXPECT_GT(nInteractive, 100);
    EXPECT_TRUE(aUnnamed.empty()) << aUnnamed.size() << " unnamed, first " << aUnnamed.front();
}

TEST_P(MainWindowKeyboardTest, FieldsAndPictureButtonsReadTheirRowAndMeaning)
{
    const size_t r = GetParam() ? 4 : 0;
    const wxString strRow = GetParam() ? "MP2" : "UTG";
    struct Case
    {
        wxWindow* pWindow;
        wxString strName;
    };
    const Case aCases[] = {{Rows().Range(r), strRow + " hand range"},
                           {Rows().RangeSelectButton(r), strRow + " Hand range selection"},
                           {Rows().FoldedBox(r), strRow + " folded"},
                           {BoardEntry().Flop(), "Flop"},
                           {BoardEntry().TurnBox(), "Turn"},
                           {BoardEntry().FlopRandomButton(), "Random flop"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strName.ToStdString());
        EXPECT_EQ(GetAccessibleName(c.pWindow), c.strName);
    }
}

INSTANTIATE_TEST_SUITE_P(FullRingAndShortHanded, MainWindowKeyboardTest, ::testing::Bool());

} // namespace
