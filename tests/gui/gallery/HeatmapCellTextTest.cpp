// The heat-map cell at every size from the narrowest that holds a class name: the heat map's window keeps
// its cells at least as large as the side that shows every class name with a mean of 100 % below it.
#include "tests/gui/gallery/LayoutCheck.h"

#include "controls/OwnerdrawedColoredButton.h"
#include "core/range/HandRangeBase.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/dcclient.h>
#include <wx/dialog.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The gallery's check finds nothing in a cell of any size from the narrowest that holds a class name: the
// name and the mean stand apart, inside the cell, in letters and figures tall enough to read. A cell too
// small for both shows the name alone; from 27 pixels on the mean of up to two digits is there too, and a
// mean of 100 % from the side the heat map gives its cells at the least.
TEST(HeatmapCellTextTest, ClassNameAndMeanStandApartAtEverySize)
{
    struct Case
    {
        int nRow, nColumn; // JJ on the diagonal, AKs above it, AKo below it
        double dMean;      // percent
        const char* pszMean;
        int nMeanFrom; // the smallest cell that shows the mean, 0 for one not asked
    };
    // The widest class name, "AKo" of 20 pixels, fits from 21 on.
    constexpr int kSmallest = 21, kLargest = 44;
    CHandRangeBase range;
    range.SelectAll();
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Heat-map cells", wxPoint(10, 10), wxSize(200, 200));
    // The heat map's cells are never smaller than the side that shows "100.0%" below every class name.
    int nWhole = 0;
    {
        wxClientDC dc(pDialog);
        nWhole = COwnerdrawedColoredButton::GetSmallestSideForTexts(dc, BuiltInControlDrawing().Fonts());
    }
    ASSERT_LE(nWhole, kLargest);
    const Case aCases[] = {
        {3, 3, 3.0, "3.0%", 27}, {0, 1, 57.8, "57.8%", 27}, {1, 0, 100.0, "100.0%", nWhole}};
    std::vector<COwnerdrawedColoredButton*> cells;
    for (const Case& c : aCases) {
        auto* pCell =
            new COwnerdrawedColoredButton(BuiltInControlDrawing(), c.nRow, c.nColumn, &range, nullptr);
        pCell->Create(pDialog, wxID_ANY, wxPoint(10, 10 + 50 * int(cells.size())), wxSize(30, 30));
        pCell->SetComboValues(c.dMean, -1, -1, c.dMean, true, -1, -1);
        cells.push_back(pCell);
    }
    pDialog->Show();
    WaitFor([&] { return pDialog->IsShownOnScreen(); }, kEventLimit);
    for (int nSize = kSmallest; nSize <= kLargest; ++nSize) {
        for (COwnerdrawedColoredButton* pCell : cells)
            pCell->SetSize(nSize, nSize);
        SCOPED_TRACE("cells of " + std::to_string(nSize) + " pixels");
        EXPECT_TRUE(FindLayoutFaults(pDialog).empty()) << JoinLayoutFaults(FindLayoutFaults(pDialog));
        for (size_t i = 0; i < cells.size(); ++i) {
            if (aCases[i].nMeanFrom == 0 || nSize < aCases[i].nMeanFrom)
                continue;
            COwnerdrawedColoredButton* pCell = cells[i];
            bool bMean = false;
            for (const DrawnItem& item :
                 RecordDrawing(pCell->GetFont(), wxSize(nSize, nSize),
                               [pCell](wxDC&dc, const wxRect&rc) { pCell->Draw(dc, rc); }))
                bMean = bMean || item.strText == aCases[i].pszMean;
            EXPECT_TRUE(bMean) << aCases[i].pszMean << " in " << pCell->GetHandName();
        }
    }
    pDialog->Destroy();
    HandlePendingEvents();
}

} // namespace
