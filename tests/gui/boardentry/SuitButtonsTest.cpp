#include "controls/OwnerDrawSpecialButton.h"
#include "controls/OwnerDrawSuitButton.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/PrivateMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class CSpecialButtonTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pButton = new COwnerDrawSpecialButton(BuiltInControlDrawing(), &m_range);
        m_pButton->Create(m_pPanel, wxID_ANY, wxPoint(10, 10), wxSize(37, 37));
        m_pButton->SetCellSize(9, 9);
        m_pPanel->Bind(WM_GRID_BUTTON_CLICK, [this](CMessageEvent& event) {
            m_aClicks.push_back(std::any_cast<std::array<int, 4>>(event.m_payload));
        });
    }

    wxImage Draw()
    {
        CCanvas canvas(37, 37, 0x808080);
        m_pButton->Draw(canvas.Dc(), wxRect(0, 0, 37, 37));
        return canvas.Image();
    }

    void ClickCell(int nColumn, int nRow)
    {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(wxPoint(nColumn * 9 + 4, nRow * 9 + 4));
        event.SetEventObject(m_pButton);
        m_pButton->ProcessWindowEvent(event);
    }

    CHandRangeBase m_range;
    COwnerDrawSpecialButton* m_pButton = nullptr;
    std::vector<std::array<int, 4>> m_aClicks;
};

TEST_F(CSpecialButtonTest, HeldMarkedAndPartlyWeightedCombinations)
{
    // AK offsuit: m_nRank1 (A = 0) below m_nRank2 (K = 1). Column = the ace's suit, row = the king's.
    m_pButton->m_nRank1 = 0;
    m_pButton->m_nRank2 = 1;
    m_range.SetText("AhKd,AsKd", kNoRankings);
    m_range.SetComboMark(0, 2, 1, 0, 1);      // AsKd marked
    m_range.SetComboWeight(0, 1, 1, 0, 50.0); // AhKd at 50 %
    const wxImage image = Draw();
    // AhKd: column 1, row 0, held, weight 50: the top strip yellow, below it white.
    EXPECT_TRUE(IsNear(PixelOf(image, 9 + 4, 2), COwnerDrawSpecialButton::kHeld, 2));
    EXPECT_TRUE(IsNear(PixelOf(image, 9 + 4, 7), COwnerDrawSpecialButton::kHeldPartly, 2));
    // AsKd: column 2, row 0, marked.
    EXPECT_TRUE(IsNear(PixelOf(image, 18 + 4, 6), COwnerDrawSpecialButton::kMarked, 2));
    // AcKd: column 3, row 0, a cell of the class the range does not hold.
    EXPECT_TRUE(IsNear(PixelOf(image, 27 + 4, 4), COwnerDrawSpecialButton::kCellFace, 2));
    // AdKd: the diagonal is no cell of an offsuit class: the background stays.
    EXPECT_TRUE(IsNear(PixelOf(image, 4, 4), 0x808080, 2));
    // The black frame along the right and bottom edges.
    EXPECT_TRUE(IsNear(PixelOf(image, 36, 20), 0x000000, 2));
    EXPECT_TRUE(IsNear(PixelOf(image, 20, 36), 0x000000, 2));
}

TEST_F(CSpecialButtonTest, ComparedCombinationIsGreen)
{
    m_pButton->m_nRank1 = 2; // QQ
    m_pButton->m_nRank2 = 2;
    m_range.SetText("QQ", kNoRankings);
    CHandRangeBase compare;
    int r1 = 2, s1 = 0, r2 = 2, s2 = 1; // QdQh: column 1 (h), row 0 (d)
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    compare.SetComboMark(r1, s1, r2, s2, 1);
    m_pButton->SetCompareRange(&compare);
    const wxImage image = Draw();
    EXPECT_TRUE(IsNear(PixelOf(image, 9 + 4, 4), COwnerDrawSpecialButton::kCompared, 2));
    EXPECT_TRUE(IsNear(PixelOf(image, 18 + 4, 4), COwnerDrawSpecialButton::kHeld, 2));
    // Below the diagonal a pair has no cells.
    EXPECT_TRUE(IsNear(PixelOf(image, 4, 9 + 4), 0x808080, 2));
}

TEST_F(CSpecialButtonTest, ClickReportsOnlyHeldCombinationsOfTheClass)
{
    m_pButton->m_nRank1 = 2; // rank 1 = Q (2) above rank 2 = K (1): suited
    m_pButton->m_nRank2 = 1;
    m_range.SetText("KhQh", kNoRankings);
    ClickCell(1, 1); // QhKh: held
    ClickCell(0, 0); // QdKd: a cell of the class, not held
    ClickCell(1, 0); // not a cell of a suited class
    ASSERT_EQ(m_aClicks.size(), 1u);
    EXPECT_EQ(m_aClicks[0], (std::array<int, 4>{2, 1, 1, 1}));
}

TEST(SuitButtonTest, PictureOfRowAndColumn)
{
    COwnerDrawSuitButton button{BuiltInControlDrawing()};
    struct Case
    {
        int nRow, nColumn, nState;
        wxRect want;
    };
    const Case aCases[] = {
        {-1, -1, 1, wxRect(480, 0, 40, 27)}, // the special picture
        {-2, -2, 0, wxRect(0, 0, 16, 16)},   // small pictures: selected column, first row
        {-4, -4, 2, wxRect(34, 32, 16, 16)}, // disabled column, third row
        {1, 2, 1, wxRect(160 + 80, 28, 40, 27)},
        {3, 0, 2, wxRect(320, 84, 40, 27)},
        {-2, -3, 1, wxRect()}, // not defined
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nRow * 10 + c.nColumn);
        button.m_nRow = c.nRow;
        button.m_nColumn = c.nColumn;
        EXPECT_EQ(button.GetSourceRect(c.nState), c.want);
    }
}

} // namespace
