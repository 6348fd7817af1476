#include "controls/OwnerdrawedListCtrl.h"

#include "common/ui/CardPictures.h"
#include "platform/ui/ResourceCatalogue.h"
#include "tests/gui/controls/CardFaceProbe.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowShot.h"

#include <wx/headerctrl.h>
#include <wx/settings.h>
#include <wx/datetime.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class OwnerdrawedListCtrlTest : public CControlHost
{
  protected:
    // A list of the kind with the columns (widths in pixels) and rows of item texts.
    COwnerdrawedListCtrl* MakeList(int nKind, const std::vector<int>& aWidths,
                                   const std::vector<std::vector<const char*>>& aRows, long nStyle = 0)
    {
        auto* pList = new COwnerdrawedListCtrl(m_pPanel, wxID_ANY, wxPoint(0, 0), wxSize(600, 300), nStyle);
        pList->m_nListKind = nKind;
        for (size_t i = 0; i < aWidths.size(); ++i)
            pList->InsertColumn(static_cast<int>(i), wxString::Format("Col %d", static_cast<int>(i)),
                                wxLIST_FORMAT_LEFT, aWidths[i]);
        for (const auto& aTexts : aRows) {
            const int nItem = pList->InsertItem(pList->GetItemCount(), aTexts.empty() ? "" : aTexts[0]);
            for (size_t i = 1; i < aTexts.size(); ++i)
                pList->SetItemText(nItem, static_cast<int>(i), aTexts[i]);
        }
        return pList;
    }

    // Row nItem drawn alone on a canvas as wide as the list's columns.
    static wxImage DrawRow(COwnerdrawedListCtrl* pList, int nItem, int nWidth = 400)
    {
        const int nHeight = pList->GetRowHeight();
        CCanvas canvas(nWidth, nHeight, 0x123456);
        pList->DrawItem(canvas.Dc(), nItem, wxRect(0, 0, nWidth, nHeight));
        return canvas.Image();
    }
};

TEST_F(OwnerdrawedListCtrlTest, RowsAreStripedByKind)
{
    struct Case
    {
        int nKind;
        COLORREF crEven, crOdd;
    };
    const COLORREF crWindow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    const Case aCases[] = {
        {6, crWindow, 0xF2F2F2}, {9, crWindow, 0xF2F2F2}, {7, 0xFCF3EC, 0xF6DDC6}, {8, 0xF4FFE9, 0xAAF0AA}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nKind);
        COwnerdrawedListCtrl* pList = MakeList(c.nKind, {100, 100, 100}, {{"", ""}, {"", ""}});
        // A point right of the columns: background only.
        EXPECT_EQ(PixelOf(DrawRow(pList, 0), 350, 5), c.crEven);
        EXPECT_EQ(PixelOf(DrawRow(pList, 1), 350, 5), c.crOdd);
        pList->Destroy();
    }
}

TEST_F(OwnerdrawedListCtrlTest, SelectionColoursByKind)
{
    const COLORREF crHighlight = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    const COLORREF crWindow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    struct Case
    {
        int nKind;
        bool bEnabled;
        COLORREF crSelected; // row 0 selected
    };
    const Case aCases[] = {
        {7, true, 0xFF9933},    {8, true, 0x55B955},  {6, true, crHighlight},
        {2, true, crHighlight}, {9, true, crWindow},  // no selection shown
        {0, true, crWindow},    {7, false, crWindow}, // disabled: the stripes whatever the selection
        {8, false, crWindow},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nKind);
        COwnerdrawedListCtrl* pList = MakeList(c.nKind, {100, 100, 100}, {{"", ""}, {"", ""}});
        pList->SelectItem(0);
        pList->Enable(c.bEnabled);
        EXPECT_EQ(PixelOf(DrawRow(pList, 0), 350, 5), c.crSelected);
        pList->Destroy();
    }
}

TEST_F(OwnerdrawedListCtrlTest, BoardCardsAtTheirOffsetsAndOnlyWhileTheyFit)
{
    // Board manager: board from 2 pixels right of the cell, one pixel below the top; flop 21 apart, turn
    // and river at 68 and 94; the dead cards from 2 pixels, 21 apart.
    COwnerdrawedListCtrl* pList = MakeList(6, {130, 64, 100}, {{"AsKd7c2h3d", "QcJh", "dry"}});
    const wxImage image = DrawRow(pList, 0);
    const struct
    {
        int nRank, nSuit, nX;
    } aCards[] = {{0, 2, 2}, {1, 0, 23}, {7, 3, 44}, {12, 1, 70}, {11, 0, 96}};
    for (const auto& card : aCards) {
        SCOPED_TRACE(card.nX);
        EXPECT_TRUE(ShowsCard(image, CardFromStrip(card.nRank, card.nSuit), card.nX, 1));
    }
    // Dead cards: "Qc" at 130 + 2; "Jh" at 130 + 23 would end at 173, not left of 194: it fits.
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(2, 3), 132, 1));
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(3, 1), 153, 1));
    pList->Destroy();

    // A flop in a cell of 64 pixels: 2 + 42 + 20 = 64 is not left of the right edge, so the third card is
    // left out and its place shows the row's background.
    COwnerdrawedListCtrl* pNarrow = MakeList(6, {64, 100}, {{"AsKd7c"}});
    const wxImage narrow = DrawRow(pNarrow, 0);
    EXPECT_TRUE(ShowsCard(narrow, CardFromStrip(0, 2), 2, 1));
    EXPECT_TRUE(ShowsCard(narrow, CardFromStrip(1, 0), 23, 1));
    const COLORREF crWindow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(CountPixels(narrow, wxRect(44, 1, 20, 27), [&](COLORREF cr) { return cr != crWindow; }), 0);
    pNarrow->Destroy();
}

TEST_F(OwnerdrawedListCtrlTest, HistoryBoardGreysFlaggedCardsAndHandsAsPictures)
{
    // One flag per street (flop, turn, river, dead cards): the turn and the dead cards were unticked.
    COwnerdrawedListCtrl* pList = MakeList(2, {80, 300, 200}, {{"0", "AsKd7c5s9d|Qc/1010", "BTN:AhKh"}});
    pList->m_bShowPositions = false;
    const wxImage image = DrawRow(pList, 0, 580);
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(0, 2), 80 + 2, 1));
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(1, 0), 80 + 23, 1));
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(7, 3), 80 + 44, 1));
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(9, 2, true), 80 + 70, 1)); // turn box off: greyed face
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(5, 0), 80 + 96, 1));
    EXPECT_TRUE(ShowsCardBetween(image, CardFromStrip(2, 3, true), 80 + 120, 380 - 20, 1));
    // A one-hand range: two pictures from 2 pixels right of the cell.
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(0, 1), 380 + 2, 1));
    EXPECT_TRUE(ShowsCard(image, CardFromStrip(1, 1), 380 + 23, 1));
    pList->Destroy();
}

// The history's date ends 4 pixels before the cell's right edge; a date too wide for its cell starts 4
// pixels after the left edge instead of losing its beginning.
TEST_F(OwnerdrawedListCtrlTest, HistoryDateIsRightAlignedWhileItFits)
{
    struct Case
    {
        int nWidth;
        int nFirstInk, nLastInk; // -1: not checked
    };
    const Case aCases[] = {{220, -1, 220 - 4}, {40, 4, -1}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nWidth);
        COwnerdrawedListCtrl* pList = MakeList(2, {c.nWidth, 100}, {{"1700000000", ""}});
        pList->m_bRelativeDates = false;
        const wxImage image = DrawRow(pList, 0, c.nWidth + 100);
        int nFirst = -1, nLast = -1;
        for (int x = 0; x < c.nWidth; ++x)
            for (int y = 0; y < image.GetHeight(); ++y)
                if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128) {
                    if (nFirst < 0)
                        nFirst = x;
                    nLast = x;
                }
        ASSERT_GE(nFirst, 0);
        // Glyphs keep a pixel or two of their own side bearing.
        if (c.nFirstInk >= 0) {
            EXPECT_TRUE(nFirst >= c.nFirstInk && nFirst <= c.nFirstInk + 2) << nFirst;
        }
        if (c.nLastInk >= 0) {
            EXPECT_TRUE(nLast < c.nLastInk && nLast >= c.nLastInk - 3) << nLast;
        }
        pList->Destroy();
    }
}

TEST_F(OwnerdrawedListCtrlTest, RecordKindsWithoutRecordStayBlankAndTextsComeFromTheRecord)
{
    COwnerdrawedListCtrl* pList = MakeList(5, {60, 80, 80, 80, 80, 80}, {{"ignored"}, {"ignored"}});
    const MultipleFlopEquityRow row{1, "2c3d4h", 47.5, 40.0, 15.0, 45.0};
    pList->SetItemData(1, &row);
    const COLORREF crWindow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    const wxImage blank = DrawRow(pList, 0, 460);
    EXPECT_EQ(CountPixels(blank, wxRect(0, 0, 460, pList->GetRowHeight()),
                          [&](COLORREF cr) { return cr != crWindow; }),
              0);
    const wxImage filled = DrawRow(pList, 1, 460);
    EXPECT_TRUE(ShowsCard(filled, CardFromStrip(12, 3), 60 + 4, 1)); // 2c, the flop from 4 pixels
    // Column 2 in red.
    EXPECT_GT(CountPixels(filled, wxRect(140, 0, 80, pList->GetRowHeight()),
                          [](COLORREF cr) {
                              return GetRValue(cr) > 180 && GetGValue(cr) < 90 && GetBValue(cr) < 90;
                          }),
              10);
    EXPECT_EQ(pList->GetCellTextMFE(1, 2), "47.50%");
    EXPECT_EQ(pList->GetCellTextMFE(0, 2), "");
    EXPECT_EQ(pList->GetCellTextMFE(7, 2), "");
    pList->Destroy();
}

TEST_F(OwnerdrawedListCtrlTest, SelectionAndIndicesOutsideTheList)
{
    COwnerdrawedListCtrl* pEmpty = MakeList(6, {50, 60, 70}, {});
    pEmpty->SelectItem(-1);
    EXPECT_EQ(pEmpty->GetFirstSelectedItem(), -1);
    EXPECT_EQ(pEmpty->GetColumnStrip(0).x, 0);
    EXPECT_EQ(pEmpty->GetColumnStrip(2), wxRect(110, 0, 70, pEmpty->GetRowsWindow()->GetClientSize().y));
    pEmpty->Destroy();

    COwnerdrawedListCtrl* pList = MakeList(6, {50, 60}, {{"a"}, {"b"}, {"c"}});
    pList->SelectItem(2);
    pList->SelectItem(1);
    EXPECT_EQ(pList->GetFirstSelectedItem(), 1);
    EXPECT_EQ(pList->GetNextSelectedItem(1), 2);
    pList->SelectItem(-1);
    EXPECT_EQ(pList->GetSelectedCount(), 0);
    EXPECT_FALSE(pList->SetItemText(3, 0, "x"));
    EXPECT_FALSE(pList->SetItemText(0, 5, "x"));
    EXPECT_EQ(pList->GetItemText(-1), "");
    EXPECT_EQ(pList->GetItemText(0, 9), "");
    EXPECT_FALSE(pList->DeleteItem(3));
    pList->SelectItem(7);
    EXPECT_EQ(pList->GetSelectedCount(), 0);
    pList->Destroy();
}

// Rows given by a function hold no texts of their own: the list asks for a row's texts when it reads or
// draws the row, and only then. A text set on such a row keeps the row's other texts; an inserted row
// holds its own.
TEST_F(OwnerdrawedListCtrlTest, RowTextsComeFromTheFunctionWhenAskedFor)
{
    COwnerdrawedListCtrl* pList = MakeList(6, {50, 60}, {{"old"}});
    std::vector<int> anAsked;
    pList->SetRowTexts(100000, [&anAsked](int nRow) {
        anAsked.push_back(nRow);
        return std::vector<std::string>{std::to_string(nRow), "\xC3\xA9" + std::to_string(nRow * 2)};
    });
    EXPECT_EQ(pList->GetItemCount(), 100000);
    EXPECT_TRUE(anAsked.empty());
    EXPECT_EQ(pList->GetItemText(99999, 0), "99999");
    EXPECT_EQ(pList->GetItemText(99999, 1), wxString::FromUTF8("\xC3\xA9"
                                                               "199998"));
    EXPECT_EQ(pList->GetItemText(99999, 2), "");
    EXPECT_EQ(anAsked, std::vector<int>{99999});

    EXPECT_TRUE(pList->SetItemText(5, 0, "five"));
    EXPECT_EQ(pList->GetItemText(5, 0), "five");
    EXPECT_EQ(pList->GetItemText(5, 1), wxString::FromUTF8("\xC3\xA9"
                                                           "10"));
    EXPECT_EQ(pList->InsertItem(0, "first"), 0);
    EXPECT_EQ(pList->GetItemText(0, 0), "first");
    EXPECT_EQ(pList->GetItemText(6, 0), "five");
    EXPECT_EQ(pList->GetItemCount(), 100001);

    pList->DeleteAllItems();
    EXPECT_EQ(pList->GetItemCount(), 0);
    pList->InsertItem(0, "a");
    EXPECT_EQ(pList->GetItemText(0, 1), "");
    pList->Destroy();
}

TEST_F(OwnerdrawedListCtrlTest, HeaderClicksAndRowClicksReachTheOwner)
{
    COwnerdrawedListCtrl* pList =
        MakeList(6, {90, 120, 150}, {{"AsKd7c"}, {"2h2d2s"}, {"Tc9c8c"}}, wxLC_SINGLE_SEL);
    std::vector<int> aColumns, aSelected, aActivated;
    pList->Bind(wxEVT_LIST_COL_CLICK, [&](wxListEvent& event) { aColumns.push_back(event.GetColumn()); });
    pList->Bind(wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent& event) { aSelected.push_back(event.GetIndex()); });
    pList->Bind(wxEVT_LIST_ITEM_ACTIVATED,
                [&](wxListEvent& event) { aActivated.push_back(event.GetIndex()); });
    ShowAndSettle();

    wxUIActionSimulator simulator;
    const auto click = [&](wxWindow* pWindow, int nX, int nY) {
        simulator.MouseMove(pWindow->ClientToScreen(wxPoint(nX, nY)));
        HandlePendingEvents();
        simulator.MouseClick();
        HandlePendingEvents();
    };
    for (const int nX : {40, 150, 260})
        click(pList->GetHeader(), nX, 8);
    EXPECT_EQ(aColumns, (std::vector<int>{0, 1, 2}));

    const int nRow = pList->GetRowHeight();
    click(pList->GetRowsWindow(), 50, nRow + nRow / 2);
    EXPECT_EQ(aSelected, (std::vector<int>{1}));
    EXPECT_EQ(pList->GetFirstSelectedItem(), 1);
    simulator.Char(WXK_DOWN);
    HandlePendingEvents();
    EXPECT_EQ(pList->GetFirstSelectedItem(), 2);
    EXPECT_EQ(pList->GetSelectedCount(), 1);
    simulator.Char(WXK_RETURN);
    HandlePendingEvents();
    EXPECT_EQ(aActivated, (std::vector<int>{2}));
    pList->Destroy();
}

// A list squeezed below its header and its rows' bars, as a window being made or laid out gives it for a
// moment, shows only the bars it has room for (a bar below its minimum is a toolkit critical, which fails the
// test); given its room back, it shows both bars again.
TEST_F(OwnerdrawedListCtrlTest, RowsShowOnlyTheBarsTheyHaveRoomFor)
{
    const std::vector<int> anWidths(14, 100);
    COwnerdrawedListCtrl* pLong =
        MakeList(6, anWidths, std::vector<std::vector<const char*>>(60, {"AsKd7c"}));
    COwnerdrawedListCtrl* pOneRow = MakeList(6, anWidths, {{"AsKd7c"}});
    ShowAndSettle();
    // The theme's bars are 15 pixels thick and at least 46 long; the header takes 25 pixels, a row 29.
    const auto sizer = [](COwnerdrawedListCtrl* pList) {
        return [pList](const wxSize& size) { pList->SetSize(size); };
    };
    CheckSqueezedBars(pLong->GetRowsWindow(), {{600, 300}, true, true},
                      {
                          {{40, 50}, false, false}, // rows 38 x 23: room for neither bar
                          {{400, 60}, false, true}, // too low for the side bar
                          {{40, 300}, true, false}, // too narrow for the bottom bar
                          {{400, 77}, true, false}, // rows 398 x 50: room for one bar, the side one
                      },
                      sizer(pLong));
    // Rows that need no side bar keep their bottom bar where it fits.
    CheckSqueezedBars(pOneRow->GetRowsWindow(), {{600, 300}, false, true},
                      {
                          {{40, 50}, false, false},
                          {{400, 77}, false, true},
                      },
                      sizer(pOneRow));
    pLong->Destroy();
    pOneRow->Destroy();
}

} // namespace

namespace {

// Every kind with a few fixture rows, side by side in one window, for looking at them.
// The pixels of the row that differ from the row's own background (read at its right end).
int InkOfRow(COwnerdrawedListCtrl* pList, const wxImage& image, int nItem)
{
    wxRect rcRow = pList->GetItemRect(nItem);
    rcRow.width = std::min(rcRow.width, pList->GetRowsWindow()->GetClientSize().x);
    const COLORREF crBackground = PixelOf(image, rcRow.GetRight() - 2, rcRow.y + rcRow.height / 2);
    return CountPixels(image, rcRow, [&](COLORREF cr) { return !IsNear(cr, crBackground, 24); });
}

TEST(OwnerdrawedListGalleryTest, EveryKindWithFixtureRows)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "list gallery", wxPoint(0, 0), wxSize(1580, 1160));
    auto* pPanel = new wxPanel(pFrame);
    pPanel->SetFont(wxFont(wxFontInfo(wxSize(0, 13)).FaceName("DejaVu Sans")));
    const std::string strRecent = std::to_string(wxDateTime::Now().GetTicks() - 300);
    const std::string strOld = std::to_string(wxDateTime::Now().GetTicks() - 3 * 86400);
    struct Gallery
    {
        int nKind;
        std::vector<std::pair<const char*, int>> aColumns;
        std::vector<std::vector<std::string>> aRows;
    };
    const std::vector<Gallery> aGalleries = {
        {0,
         {{"Card", 50}, {"Equity", 80}, {"Win", 80}, {"Tie", 80}},
         {{"Ah", "52.10%", "50.00%", "2.10%"}, {"7c", "31.40%", "30.00%", "1.40%"}}},
        {1,
         {{"#", 30},
          {"Cards", 60},
          {"Board", 130},
          {"Estimated", 70},
          {"Equity", 60},
          {"Abs.", 50},
          {"Rel.", 60}},
         {{"1", "AhKd", "Qs7c2h", "55", "61.2", "6.2", "10.1"},
          {"2", "9s9h", "Ts8s2d5c", "70", "52.0", "18.0", "22.5"},
          {"3", "QcJc", "Kc7d2s4h9c", "20", "60.0", "40.0", "35"}}},
        {2,
         {{"Date", 110}, {"Board", 200}, {"Player 1", 110}, {"Player 2", 180}},
         {{strRecent, "AsKd7c|2h/111", "BTN:AhKh", "BB:50:QQ+,AKs,30:AQo"},
          {strOld, "Qs7c2h9d/1101", "SB:JJ+/0", "BB:random"}}},
        {4,
         {{"Hand", 90},
          {"Equity", 80},
          {"Win", 70},
          {"Tie", 60},
          {"Loss", 70},
          {"Play.-factor", 80},
          {"Play.-equity", 90}},
         {{}, {}}},
        {5,
         {{"Number", 60}, {"Flop", 80}, {"Equity", 70}, {"Win", 70}, {"Tie", 60}, {"Loss", 70}},
         {{}, {}, {}}},
        {6,
         {{"Board", 130}, {"Dead", 90}, {"Category", 150}},
         {{"AsKd7c2h3d", "QcJh", "not categorized"}, {"2h2d2s", "", "paired"}}},
        {7,
         {{"#", 40}, {"Combination", 120}, {"Equity", 80}},
         {{"1", "50:AhKh", "63.2%"}, {"2", "KsQs", "48.0%"}}},
        {8,
         {{"#", 40}, {"Combination", 120}, {"Equity", 80}},
         {{"1", "50:AhKh", "63.2%"}, {"2", "KsQs", "48.0%"}}},
        {9,
         {{"Nr.", 40}, {"Name", 140}, {"Points", 80}},
         {{"1", "Alice", "1200\xC2\xB0"}, {"2", "Bob", "900"}}},
        {10,
         {{"Hand#", 60},
          {"Date", 80},
          {"Blinds", 50},
          {"Hole cards", 50},
          {"#Players", 40},
          {"Pos.", 40},
          {"Preflop action", 70},
          {"Flop", 70},
          {"Flop action", 50}},
         {{"#123", "12/01/2026", "0.5/1", "AhKd", "6", "BTN", "raise", "Qs7c2h", "bet"}}},
        {11,
         {{"number", 50},
          {"original range", 90},
          {"#hands", 55},
          {"flop", 75},
          {"reduced range", 90},
          {"#hands", 55},
          {"percentage", 70}},
         {{}, {}}},
    };
    static const HeatmapRow s_aHeat[] = {
        {"AhKd", 61.256, 58.0, 6.5, 35.5, 0, -2.5, 58.756, 12.0, 0.905, 0x7FFF7F, 0x7FBFFF, false},
        {"50:AKs", 64.0, 61.0, 6.0, 33.0, 1, 80.0, 51.2, 4.0, 0.3, 0x55FF55, 0x55AAFF, true}};
    static const MultipleFlopEquityRow s_aMfe[] = {{0, "AsKd7c", 55.126, 50.0, 10.25, 39.75},
                                                   {1, "2c3d4h", 47.5, 40.0, 15.0, 45.0},
                                                   {2, "QhJhTh", 38.0, 35.0, 6.0, 59.0}};
    static const RangeReductionRow s_aMfrr[] = {{0, "QQ+,AK", 34.0, "Ah7c2d", "QQ+,AK", 25.5},
                                                {1, "22+", 78.0, "Kc8d3s", "88+", 36.0}};
    std::vector<COwnerdrawedListCtrl*> aLists;
    for (size_t g = 0; g < aGalleries.size(); ++g) {
        const Gallery& gallery = aGalleries[g];
        const wxPoint pos(6 + static_cast<int>(g % 3) * 522, 6 + static_cast<int>(g / 3) * 286);
        auto* pLabel = new wxStaticText(pPanel, wxID_ANY, wxString::Format("kind %d", gallery.nKind), pos);
        (void)pLabel;
        auto* pList = new COwnerdrawedListCtrl(pPanel, wxID_ANY, pos + wxPoint(0, 20), wxSize(512, 250));
        pList->m_nListKind = gallery.nKind;
        pList->m_bCombosAsText = gallery.nKind == 7;
        for (size_t i = 0; i < gallery.aColumns.size(); ++i)
            pList->InsertColumn(static_cast<int>(i), gallery.aColumns[i].first,
                                gallery.nKind == 9 && i != 1 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                                gallery.aColumns[i].second);
        for (size_t r = 0; r < gallery.aRows.size(); ++r) {
            const auto& aTexts = gallery.aRows[r];
            const int nItem = pList->InsertItem(static_cast<int>(r),
                                                aTexts.empty() ? wxString() : wxString::FromUTF8(aTexts[0]));
            for (size_t i = 1; i < aTexts.size(); ++i)
                pList->SetItemText(nItem, static_cast<int>(i), wxString::FromUTF8(aTexts[i]));
            if (gallery.nKind == 4)
                pList->SetItemData(nItem, &s_aHeat[r]);
            if (gallery.nKind == 5)
                pList->SetItemData(nItem, &s_aMfe[r]);
            if (gallery.nKind == 11)
                pList->SetItemData(nItem, &s_aMfrr[r]);
        }
        pList->ShowSortIndicator(1, g % 2 == 0);
        pList->SelectItem(1);
        aLists.push_back(pList);
    }
    std::set<wxObject*> painted;
    const CEventWatch paints({wxEVT_PAINT}, [&](wxEvent& event) {
        painted.insert(event.GetEventObject());
        return true;
    });
    pFrame->Show();
    ASSERT_TRUE(WaitFor(
        [&] {
            return std::all_of(aLists.begin(), aLists.end(), [&](COwnerdrawedListCtrl* pList) {
                return painted.count(pList->GetRowsWindow()) > 0;
            });
        },
        kEventLimit));
    HandlePendingEvents();
    // Until every list's repaint after its layout has reached the screen.
    WaitFor([&] {
        return std::all_of(aLists.begin(), aLists.end(), [&](COwnerdrawedListCtrl* pList) {
            const wxImage image = GrabScreenArea(pList->GetRowsWindow());
            for (int nItem = 0; nItem < pList->GetItemCount(); ++nItem)
                if (InkOfRow(pList, image, nItem) <= 20)
                    return false;
            return true;
        });
    });
    for (size_t g = 0; g < aGalleries.size(); ++g) {
        const Gallery& gallery = aGalleries[g];
        COwnerdrawedListCtrl* pList = aLists[g];
        SCOPED_TRACE(testing::Message() << "kind " << gallery.nKind);
        ASSERT_EQ(pList->GetItemCount(), static_cast<int>(gallery.aRows.size()));
        EXPECT_EQ(pList->GetColumnCount(), static_cast<int>(gallery.aColumns.size()));
        EXPECT_EQ(pList->GetColumnTitle(1), gallery.aColumns[1].first);
        EXPECT_EQ(pList->GetSortIndicatorColumn(), 1);
        EXPECT_EQ(pList->IsSortIndicatorAscending(), g % 2 == 0);
        EXPECT_EQ(pList->GetFirstSelectedItem(), pList->GetItemCount() > 1 ? 1 : -1);
        // On the screen every row carries ink on its own background.
        const wxImage image = GrabScreenArea(pList->GetRowsWindow());
        for (int nItem = 0; nItem < pList->GetItemCount(); ++nItem)
            EXPECT_GT(InkOfRow(pList, image, nItem), 20) << "row " << nItem;
    }
    SaveScreenshot(pFrame, "list-gallery");
    pFrame->Destroy();
    HandlePendingEvents();
}

} // namespace
