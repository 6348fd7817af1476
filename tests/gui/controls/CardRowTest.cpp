/*
 * Checks how COwnerDrawCardButton reads a card text and paints its row of cards. Each test sets
 * the text, draws into an off-screen canvas through DrawRow and examines the pixels slot by slot.
 * Two drawings are compared where the look of a face matters, and pixels are counted where it is
 * enough that something or nothing was painted.
 */
#include "controls/OwnerDrawCardButton.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <gtest/gtest.h>

namespace {

class COwnerDrawCardButtonTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pRow = new COwnerDrawCardButton(m_pPanel, BuiltInControlDrawing(), wxID_ANY, wxPoint(10, 10),
                                          wxSize(200, 30));
        // Fixed, so that the slot positions do not depend on the screen the test runs on.
        m_pRow->m_nDpi = 96;
    }

    // The row drawn on a white canvas.
    wxImage DrawRow(const wxString& strCards)
    {
        m_pRow->SetCards(strCards);
        CCanvas canvas(200, 30);
        m_pRow->Draw(canvas.Dc(), wxRect(0, 0, 200, 30));
        return canvas.Image();
    }

    // Slot i at 96 dots per inch: 20 x 27 pixels at x = 1 + 22 i, y = 1.
    static wxRect Slot(int i) { return wxRect(1 + 22 * i, 1, 20, 27); }

    static int NonWhite(const wxImage& image, const wxRect& rect)
    {
        // The canvas starts out white, so any other colour was painted by the row.
        return CountPixels(image, rect, [](COLORREF cr) { return cr != 0xFFFFFF; });
    }

    COwnerDrawCardButton* m_pRow = nullptr;
};

TEST_F(COwnerDrawCardButtonTest, BlanksBetweenCardsDoNotMatter)
{
    const wxImage spaced = DrawRow("Ah Kd 7c");
    const wxImage packed = DrawRow("AhKd7c");
    // A slot has 20 * 27 = 540 pixels, of which more than 405 must be painted.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Most of a card's face is painted (the mask leaves only the rounded corners).
        EXPECT_GT(NonWhite(spaced, Slot(i)), 20 * 27 * 3 / 4);
        EXPECT_TRUE(SameImage(Area(spaced, Slot(i)), Area(packed, Slot(i))));
    }
    // A fourth slot would begin at x = 1 + 22 * 3 = 67; from there to the right edge all stays
    // white.
    EXPECT_EQ(NonWhite(spaced, wxRect(Slot(3).x, 0, 200 - Slot(3).x, 30)), 0);
    // The three cards differ from each other.
    EXPECT_FALSE(SameImage(Area(spaced, Slot(0)), Area(spaced, Slot(1))));
    EXPECT_EQ(m_pRow->m_nCardRank[2], 7);
    EXPECT_EQ(m_pRow->m_nCardSuit[2], 3);
}

TEST_F(COwnerDrawCardButtonTest, UnknownCardLeavesAGapInItsSlot)
{
    const wxImage full = DrawRow("AhKd7c");
    const wxImage gap = DrawRow("AhXd7c");
    EXPECT_TRUE(SameImage(Area(gap, Slot(0)), Area(full, Slot(0))));
    // The unknown card keeps its place, so the card after it does not move up.
    EXPECT_EQ(NonWhite(gap, Slot(1)), 0);
    EXPECT_TRUE(SameImage(Area(gap, Slot(2)), Area(full, Slot(2))));
    // Only the rank of -1 marks the gap: the suit is 0, which is an ordinary value, so test the
    // rank first.
    EXPECT_EQ(m_pRow->m_nCardRank[1], -1);
    EXPECT_EQ(m_pRow->m_nCardSuit[1], 0);
}

TEST_F(COwnerDrawCardButtonTest, RankLettersAreUpperCaseOnly)
{
    EXPECT_EQ(NonWhite(DrawRow("ah"), wxRect(0, 0, 200, 30)), 0);
    // The suit letter, unlike the rank, may be upper case.
    EXPECT_GT(NonWhite(DrawRow("AH"), Slot(0)), 100);
    EXPECT_EQ(NonWhite(DrawRow(""), wxRect(0, 0, 200, 30)), 0);
}

TEST_F(COwnerDrawCardButtonTest, GreyedSlotShowsThePaleFace)
{
    const wxImage normal = DrawRow("AhKd");
    // The mark belongs to the slot and not to the card: it outlasts the SetCards call in DrawRow
    // and has to be taken back by hand.
    m_pRow->m_bCardGreyed[1] = true;
    const wxImage greyed = DrawRow("AhKd");
    EXPECT_TRUE(SameImage(Area(greyed, Slot(0)), Area(normal, Slot(0))));
    EXPECT_FALSE(SameImage(Area(greyed, Slot(1)), Area(normal, Slot(1))));
    m_pRow->m_bCardGreyed[1] = false;
    EXPECT_TRUE(SameImage(Area(DrawRow("AhKd"), Slot(1)), Area(normal, Slot(1))));
}

TEST_F(COwnerDrawCardButtonTest, OtherResolutionsDrawScaledCards)
{
    // 20, 27 and 22 times 120 / 96 are 25, 33.75 and 27.5, with the fractions cut off.
    m_pRow->m_nDpi = 120;
    // 25 x 33 cards every 27 pixels: the second card starts at x = 28.
    const wxImage image = DrawRow("AhKd");
    // The canvas is only 30 pixels high and cuts the 33 pixel card at the bottom, so half of its
    // area is asked for.
    EXPECT_GT(NonWhite(image, wxRect(28, 1, 25, 33)), 25 * 33 / 2);
    EXPECT_EQ(NonWhite(image, wxRect(27, 0, 1, 30)), 0);
    // The second card ends at x = 52, and a third would begin at 1 + 2 * 27 = 55.
    EXPECT_EQ(NonWhite(image, wxRect(55, 0, 100, 30)), 0);
}

} // namespace
