// The range tree with the shipped predefined ranges and a user part, on screen. With
// BRANTEL_SCREENSHOT_DIR set the window is also saved as range-tree.png there.
#include "tests/gui/controls/TreeTestSupport.h"

#include "common/ui/Colors.h"
#include "platform/ui/ResourceCatalogue.h"
#include "tests/support/WindowShot.h"

#include <cstdlib>

TEST_F(CTreeTest, ShippedRangesAndUserRangesOnScreen)
{
    SetProgramFolderOverride(BRANTEL_SOURCE_DATA);
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    SetProgramFolderOverride(m_strProgramFolder);

    // Open the full-ring opening ranges and the whole user part.
    m_pTree->Expand(Find({"Full ring cash game (9 players, 100 big blinds)", "Open raise (folded to you)"}));
    const wxTreeItemId root = m_pTree->FindUserdefinedRoot();
    for (wxTreeItemId item = root; item.IsOk(); item = m_pTree->GetNextItemPreorder(item))
        if (m_pTree->ItemHasChildren(item))
            m_pTree->Expand(item);
    m_pTree->SelectItem(Find({"User-defined ranges", "Cash", "AA"}));
    m_pFrame->SetClientSize(420, 700);
    m_pTree->SetSize(0, 0, 420, 700);
    ASSERT_TRUE(ShowAndWaitForPaint(m_pFrame));

    // The red box of the "Top" group stands left of its label.
    wxRect rect;
    ASSERT_TRUE(m_pTree->GetBoundingRect(Find({"User-defined ranges", "Grouped", "Top"}), rect, true));
    const wxPoint box(rect.x - 9, rect.y + rect.height / 2);
    const auto pixel = [](const wxImage& image, int x, int y) {
        return RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    // Once the tree's repaint after its layout has reached the screen.
    const wxImage image = WaitForScreenArea(m_pTree, [&](const wxImage& shown) {
        return pixel(shown, 0, 300) == CTreeCtrlEx::kFrameColor &&
               pixel(shown, box.x, box.y) == RGB(255, 0, 0);
    });
    ASSERT_TRUE(image.IsOk());
    // The frame along the edge.
    EXPECT_EQ(pixel(image, 0, 300), CTreeCtrlEx::kFrameColor);
    EXPECT_EQ(pixel(image, 419, 5), CTreeCtrlEx::kFrameColor);
    EXPECT_EQ(pixel(image, box.x, box.y), RGB(255, 0, 0));
    if (const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR")) {
        EnsureImageHandlers();
        EXPECT_TRUE(
            GrabScreenArea(m_pFrame).SaveFile(std::string(pszFolder) + "/range-tree.png", wxBITMAP_TYPE_PNG));
    }
}
