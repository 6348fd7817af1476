// The result lists of the analyses on every screen of the gallery, at normal and larger text: each column
// is as wide as the widest text its rows show, so no figure loses its end.
#include "tests/gui/windows/WindowTable.h"

#include "analysis/HeatmapDialog.h"
#include "analysis/MFEDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/ui/WxText.h"
#include "tests/gui/mainwin/analysis/FlopFilterTestSupport.h"
#include "tests/support/WindowShot.h"

#include <wx/dcclient.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cells whose text, in the face figures are marked in and with the 6 pixels a cell keeps free at
// either side, is wider than its column.
std::vector<std::string> CutCells(COwnerdrawedListCtrl& list)
{
    std::vector<std::string> cut;
    wxClientDC dc(&list);
    dc.SetFont(list.GetBoldFont());
    for (int nItem = 0; nItem < list.GetItemCount(); ++nItem)
        for (int nColumn = 0; nColumn < list.GetColumnCount(); ++nColumn) {
            const wxString strText = list.GetCellText(nItem, nColumn);
            if (dc.GetTextExtent(strText).x + 12 > list.GetColumnWidth(nColumn))
                cut.push_back(ToUtf8(list.GetColumnTitle(nColumn) + ": " + strText));
        }
    return cut;
}

class ListColumnsTest : public CGalleryFixture
{
};

} // namespace

TEST_F(ListColumnsTest, HeatmapTableShowsEveryFigureWhole)
{
    EXPECT_TRUE(OpenAndCheck(GalleryEntry("Heatmap"), [&](wxTopLevelWindow& window) {
        auto* pHeatmap = dynamic_cast<CHeatmapDialog*>(&window);
        ASSERT_NE(pHeatmap, nullptr);
        ASSERT_TRUE(WaitFor([&] { return pHeatmap->IsStopped() && !pHeatmap->IsCalculating(); }, 120000));
        auto* pList = dynamic_cast<COwnerdrawedListCtrl*>(window.FindWindow(IDC_HM_LIST));
        ASSERT_NE(pList, nullptr);
        ASSERT_GT(pList->GetItemCount(), 0);
        const std::vector<std::string> cut = CutCells(*pList);
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, the first " << cut.front();
        SaveWindowShot(&window, "list-columns-heatmap");
    }));
}

TEST_F(ListColumnsTest, MultipleFlopsEquitiesShowEveryFigureWhole)
{
    ASSERT_TRUE(StoreDeuceTripsFilter()); // four flops
    wxTopLevelWindow* pWindow = OpenModeless(GalleryEntry("MultipleFlopEquities"));
    ASSERT_NE(pWindow, nullptr);
    auto* pSets = dynamic_cast<COwnerdrawedCombobox*>(pWindow->FindWindow(IDC_MFE_FLOP_SET));
    ASSERT_NE(pSets, nullptr);
    pSets->SetSelection(static_cast<int>(pSets->GetCount()) - 1);
    wxCommandEvent chosen(wxEVT_COMBOBOX, IDC_MFE_FLOP_SET);
    pSets->GetEventHandler()->ProcessEvent(chosen);
    wxWindow* pEvaluate = pWindow->FindWindow(IDC_MFE_EVALUATE);
    ClickWindow(pEvaluate);
    auto* pList = dynamic_cast<COwnerdrawedListCtrl*>(pWindow->FindWindow(IDC_MFE_LIST));
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pEvaluate->IsEnabled() && pList->GetItemCount() > 0; }, 300000));
    const std::vector<std::string> cut = CutCells(*pList);
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, the first " << cut.front();
    pWindow->Raise();
    HandlePendingEvents();
    SaveWindowShot(pWindow, "list-columns-mfe");
    CloseOpenedWindows();
}
