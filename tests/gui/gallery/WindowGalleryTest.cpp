// Every window and dialog, opened as the user opens it on the screen the test runs on (the test is
// registered for a 1366x768 and a 1024x768 screen, and for both with text one and a half times as large),
// checked whole: each text fits its control, no two controls stand
// over each other, and the window lies inside the work area.
#include "tests/gui/gallery/GalleryStates.h"
#include "tests/gui/gallery/LayoutCheck.h"
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/WindowShot.h"

#include "app/BrantelApp.h"
#include "common/ui/FontContainer.h"
#include "controls/OwnerDrawnControl.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "platform/ui/ScrollBars.h"
#include "sharedobjects/model/HistoryPool.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/display.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string GalleryScreenName()
{
    const wxSize size = wxGetDisplaySize();
    // Larger text is told apart from the same screen at the usual size.
    const char* pszScale = std::getenv("GDK_DPI_SCALE");
    return std::to_string(size.x) + "x" + std::to_string(size.y) +
           (pszScale && *pszScale ? std::string("@") + pszScale : std::string());
}

void FindBooks(wxWindow* pWindow, std::vector<wxBookCtrlBase*>& books)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (auto* pBook = dynamic_cast<wxBookCtrlBase*>(pChild))
            books.push_back(pBook);
        if (!pChild->IsTopLevel())
            FindBooks(pChild, books);
    }
}

// The shown text fields of several lines, plain and rich.
void FindTextAreas(wxWindow* pWindow, std::vector<wxWindow*>& areas)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (pChild->IsTopLevel() || !pChild->IsShownOnScreen())
            continue;
        auto* pText = dynamic_cast<wxTextCtrl*>(pChild);
        if ((pText && pText->IsMultiLine()) || dynamic_cast<wxRichTextCtrl*>(pChild))
            areas.push_back(pChild);
        else
            FindTextAreas(pChild, areas);
    }
}

// Each text field of several lines, filled with more lines than it shows, shows its bar; what the fields
// held is put back afterwards.
std::vector<std::string> FindTextAreasHidingTheirBars(wxTopLevelWindow* pWindow, const GalleryWindow& gallery)
{
    std::vector<wxWindow*> areas;
    FindTextAreas(pWindow, areas);
    if (areas.empty())
        return {};
    wxString strLong;
    for (int nLine = 1; nLine <= 60; ++nLine)
        strLong << "AA, KK, QQ, JJ, TT, AKs, AQs, AKo (" << nLine << ")\n";
    std::vector<wxString> held;
    const auto text = [](wxWindow* pArea) -> wxTextEntryBase& {
        if (auto* pRich = dynamic_cast<wxRichTextCtrl*>(pArea))
            return *pRich;
        return *static_cast<wxTextCtrl*>(pArea);
    };
    for (wxWindow* pArea : areas) {
        held.push_back(text(pArea).GetValue());
        text(pArea).ChangeValue(strLong);
    }
    HandlePendingEvents();
    std::vector<std::string> faults;
    for (const std::string& strFault : FindLayoutFaults(pWindow, gallery.allowance))
        if (strFault.find("without a scroll bar in view") != std::string::npos)
            faults.push_back("filled: " + strFault);
    SaveWindowShot(pWindow, (std::string(gallery.pszName) + "-filled-" + GalleryScreenName()).c_str());
    for (size_t i = 0; i < areas.size(); ++i)
        text(areas[i]).ChangeValue(held[i]);
    HandlePendingEvents();
    return faults;
}

// Checks the window as it stands on the screen and keeps a picture of it, and its text fields of several
// lines filled past their height; then every other page of each of its notebooks, shown in turn.
void CheckWindow(wxTopLevelWindow* pWindow, const GalleryWindow& gallery)
{
    SaveWindowShot(pWindow, (std::string(gallery.pszName) + "-" + GalleryScreenName()).c_str());
    std::vector<std::string> faults = FindLayoutFaults(pWindow, gallery.allowance);
    for (const std::string& strFault : FindTextAreasHidingTheirBars(pWindow, gallery))
        faults.push_back(strFault);
    std::vector<wxBookCtrlBase*> books;
    FindBooks(pWindow, books);
    for (wxBookCtrlBase* pBook : books) {
        const int nShown = pBook->GetSelection();
        for (size_t nPage = 0; nPage < pBook->GetPageCount(); ++nPage) {
            if (int(nPage) == nShown || !pBook->IsShownOnScreen())
                continue;
            pBook->ChangeSelection(nPage);
            HandlePendingEvents();
            const std::string strPage = "page \"" + pBook->GetPageText(nPage).utf8_string() + "\": ";
            std::vector<std::string> pageFaults = FindLayoutFaults(pWindow, gallery.allowance);
            for (const std::string& strFault : FindTextAreasHidingTheirBars(pWindow, gallery))
                pageFaults.push_back(strFault);
            for (const std::string& strFault : pageFaults)
                if (std::find(faults.begin(), faults.end(), strFault) == faults.end())
                    faults.push_back(strPage + strFault);
            SaveWindowShot(pWindow, (std::string(gallery.pszName) + "-page" + std::to_string(nPage) + "-" +
                                     std::to_string(pBook->GetId()) + "-" + GalleryScreenName())
                                        .c_str());
        }
        if (nShown != wxNOT_FOUND)
            pBook->ChangeSelection(size_t(nShown));
        HandlePendingEvents();
    }
    EXPECT_TRUE(faults.empty()) << gallery.pszName << " on a " << GalleryScreenName()
                                << " screen:" << JoinLayoutFaults(faults);
}

class WindowGalleryTest : public CGalleryFixture, public ::testing::WithParamInterface<GalleryWindow>
{
};

TEST_P(WindowGalleryTest, FitsTheScreenAndShowsItsTextsWhole)
{
    const GalleryWindow& gallery = GetParam();
    if (!gallery.fnOpen) {
        // The main window's fields hold what they hold in use: a board of five cards and each row's equity.
        BoardEntry().Flop()->ChangeValue("Ah7c2d");
        BoardEntry().Turn()->ChangeValue("Qd");
        BoardEntry().River()->ChangeValue("5s");
        Rows().Equity(0)->ChangeValue("92.45%");
        Rows().Equity(1)->ChangeValue("7.55%");
        HandlePendingEvents();
    }
    CHistoryPool& history = *GetBrantelApp()->m_pHistoryPool;
    const bool bHistory = std::strcmp(gallery.pszName, "History") == 0;
    if (bHistory) {
        // The history holds the main window's rows as one evaluation leaves them.
        CHistoryPoolEntry entry;
        entry.m_strFlop = "Ah7c2d";
        for (int k = 0; k < 2; ++k) {
            entry.m_strRange[k] = Rows().Range(k)->GetValue().utf8_string();
            entry.m_nRow[k] = k;
            entry.m_bActive[k] = 1;
            entry.m_dEquity[k] = k == 0 ? 92.45 : 7.55;
        }
        history.RemoveAllEntries();
        history.AddEntry(entry, nullptr);
    }
    EXPECT_TRUE(OpenAndCheck(gallery,
                             [&](wxTopLevelWindow& window) {
                                 if (gallery.fnState)
                                     gallery.fnState(window);
                                 CheckWindow(&window, gallery);
                             }))
        << gallery.pszName << " did not open";
    if (bHistory)
        history.RemoveAllEntries();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowGalleryTest, ::testing::ValuesIn(Gallery()), GalleryTestName);
INSTANTIATE_TEST_SUITE_P(States, WindowGalleryTest, ::testing::ValuesIn(GalleryStates()), GalleryTestName);

// The check itself: a dialog with a label narrowed below its text, two buttons over each other and a
// control over the dialog's edge is reported for each.
TEST(LayoutCheckTest, FindsANarrowedLabelOverlapsAndAControlOverTheEdge)
{
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Layout check", wxPoint(10, 10), wxSize(300, 200));
    auto* pWhole = new wxStaticText(pDialog, 101, "Include wheels", wxPoint(10, 10));
    auto* pNarrow = new wxStaticText(pDialog, 102, "Include wheels (ace is considered as the lowest card)",
                                     wxPoint(10, 40), wxDefaultSize, wxST_NO_AUTORESIZE);
    pNarrow->SetSize(wxSize(pNarrow->GetBestSize().x / 2, pNarrow->GetBestSize().y));
    auto* pFirst = new wxButton(pDialog, 103, "First", wxPoint(10, 80));
    new wxButton(pDialog, 104, "Second", wxPoint(10 + pFirst->GetSize().x / 2, 80));
    new wxButton(pDialog, 105, "Edge", wxPoint(270, 150));
    pDialog->Show();
    WaitFor([&] { return pDialog->IsShownOnScreen(); }, kEventLimit);
    HandlePendingEvents();

    const std::vector<std::string> faults = FindLayoutFaults(pDialog);
    const auto reported = [&](const std::string& strWhat) {
        for (const std::string& strFault : faults)
            if (strFault.find(strWhat) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(reported("wxStaticText 102")) << JoinLayoutFaults(faults);
    EXPECT_FALSE(reported("wxStaticText 101")) << JoinLayoutFaults(faults);
    EXPECT_TRUE(reported("overlaps wxButton 104")) << JoinLayoutFaults(faults);
    EXPECT_TRUE(reported("wxButton 105 \"Edge\": reaches over its parent's edge"))
        << JoinLayoutFaults(faults);
    // Allowed on purpose, the overlap is no fault.
    LayoutAllowance allowance;
    allowance.overlaps = {{104, 103}};
    EXPECT_EQ(JoinLayoutFaults(FindLayoutFaults(pDialog, allowance)).find("overlaps"), std::string::npos);
    pWhole->GetParent()->Destroy();
    HandlePendingEvents();
}

// A view that holds more than it shows says so by its bar: the toolkit's overlay bar of a plain scrolled
// window or text field of several lines, hidden until the pointer moves over it, is reported; a list with
// more rows than it shows, the program's rich-text field and one too low for a bar are not.
TEST(LayoutCheckTest, FindsAViewHoldingMoreThanItShowsWithoutItsBar)
{
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Layout check", wxPoint(10, 10), wxSize(560, 240));
    auto* pOverlay = new wxScrolledWindow(pDialog, 201, wxPoint(10, 10), wxSize(100, 60));
    pOverlay->SetScrollRate(10, 10);
    pOverlay->SetVirtualSize(100, 600);
    auto* pList = new COwnerdrawedListCtrl(pDialog, 202, wxPoint(10, 90), wxSize(200, 100));
    pList->InsertColumn(0, "Hand");
    for (int i = 0; i < 30; ++i)
        pList->InsertItem(i, "AKs");
    wxString strLines;
    for (int i = 0; i < 30; ++i)
        strLines << "AA, KK, QQ\n";
    auto* pText = new wxTextCtrl(pDialog, 203, strLines, wxPoint(230, 10), wxSize(140, 80), wxTE_MULTILINE);
    auto* pRich = new CRichEditCtrlWithBorder(pDialog, 204, strLines, wxPoint(230, 100), wxSize(140, 80));
    auto* pLow = new CRichEditCtrlWithBorder(pDialog, 205, strLines, wxPoint(390, 10), wxSize(140, 40));
    pDialog->Show();
    WaitFor([&] { return pDialog->IsShownOnScreen(); }, kEventLimit);
    HandlePendingEvents();

    std::vector<std::string> hidden;
    for (const std::string& strFault : FindLayoutFaults(pDialog))
        if (strFault.find("without a scroll bar in view") != std::string::npos)
            hidden.push_back(strFault);
    ASSERT_EQ(hidden.size(), 2u) << JoinLayoutFaults(hidden);
    EXPECT_NE(hidden[0].find(" 201"), std::string::npos) << hidden[0];
    EXPECT_NE(hidden[1].find(" 203"), std::string::npos) << hidden[1];
    // The same field with its bar beside its text is whole.
    ShowScrollBarsBesidePage(pText);
    HandlePendingEvents();
    for (const std::string& strFault : FindLayoutFaults(pDialog))
        for (const wxWindow* pField :
             {static_cast<wxWindow*>(pText), static_cast<wxWindow*>(pRich), static_cast<wxWindow*>(pLow)})
            EXPECT_EQ(strFault.find(" " + std::to_string(pField->GetId())), std::string::npos) << strFault;
    pDialog->Destroy();
    HandlePendingEvents();
}

// Entry text is checked as the toolkit draws it: a field narrower than its text shows only its end; a
// field as wide as its text shows it whole.
TEST(LayoutCheckTest, FindsEntryTextCutByItsField)
{
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Layout check", wxPoint(10, 10), wxSize(400, 200));
    auto* pWhole = new wxTextCtrl(pDialog, 301, "QQ-88,AKs", wxPoint(10, 10));
    const wxSize best = pWhole->GetSizeFromTextSize(pWhole->GetTextExtent("QQ-88,AKs").x + 2);
    pWhole->SetSize(best);
    pWhole->SetInsertionPoint(0);
    auto* pNarrow = new wxTextCtrl(pDialog, 303, wxString(), wxPoint(10, 110), wxSize(best.x, best.y));
    pNarrow->SetMinSize(wxSize(20, -1));
    pNarrow->SetSize(wxSize(pNarrow->GetTextExtent("Ah7c2d").x / 2, best.y));
    pNarrow->ChangeValue("Ah7c2d");
    pNarrow->SetInsertionPointEnd();
    pDialog->Show();
    WaitFor([&] { return pDialog->IsShownOnScreen(); }, kEventLimit);
    HandlePendingEvents();
    const std::string strFaults = JoinLayoutFaults(FindLayoutFaults(pDialog));
    EXPECT_EQ(strFaults.find("301"), std::string::npos) << strFaults;
    EXPECT_NE(strFaults.find("shows \"Ah7c2d\" cut at the left"), std::string::npos) << strFaults;
    pDialog->Destroy();
    RunEventsFor(50);
}

// A drawn label in a font of the given character height in pixels.
class CDrawnLabel : public COwnerDrawnControl
{
  public:
    CDrawnLabel(wxWindow* pParent, int nId, int nPixels, const wxPoint& pos)
        : COwnerDrawnControl(pParent, GetBrantelApp()->WindowContext().Drawing(), nId, pos, wxSize(200, 40)),
          m_nPixels(nPixels)
    {
    }
    void Draw(wxDC& dc, const wxRect& rc) override
    {
        dc.SetFont(*GetBrantelApp()->WindowContext().Drawing().Fonts().GetFont("Arial", -m_nPixels, false));
        dc.DrawText("45.3%", rc.x + 2, rc.y + 2);
    }

  private:
    int m_nPixels;
};

// Figures and capitals drawn in black on white in a given font.
class CFigureStrip : public COwnerDrawnControl
{
  public:
    CFigureStrip(wxWindow* pParent, const wxFont& font, const wxPoint& pos)
        : COwnerDrawnControl(pParent, GetBrantelApp()->WindowContext().Drawing(), wxID_ANY, pos,
                             wxSize(240, 40)),
          m_font(font)
    {
    }
    void Draw(wxDC& dc, const wxRect& rc) override
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(m_font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText("0123456789HEK", rc.x + 4, rc.y + 4);
    }

  private:
    wxFont m_font;
};

// The height of the figures the check measures is the height the screen shows them (read back from the X
// server): a memory picture draws text without the screen's hinting, and figures that stand 7 pixels high on
// the screen measured 8 there.
TEST(LayoutCheckTest, MeasuresFiguresAsTheScreenShowsThem)
{
    struct Case
    {
        const char* pszFace;
        int nHeight; // character height in pixels
        bool bBold;
    };
    const Case aCases[] = {{"MS Sans Serif", 11, false},
                           {"MS Sans Serif", 11, true},
                           {"Arial", 10, false},
                           {"Tahoma", 12, false},
                           {"Arial", 14, true}};
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Layout check", wxPoint(10, 10), wxSize(300, 300));
    std::vector<CFigureStrip*> strips;
    for (const Case& c : aCases)
        strips.push_back(new CFigureStrip(
            pDialog,
            *GetBrantelApp()->WindowContext().Drawing().Fonts().GetFont(c.pszFace, -c.nHeight, c.bBold),
            wxPoint(10, 10 + 50 * int(strips.size()))));
    pDialog->Show();
    WaitFor([&] { return pDialog->IsShownOnScreen(); }, kEventLimit);
    for (size_t i = 0; i < strips.size(); ++i) {
        SCOPED_TRACE(std::string(aCases[i].pszFace) + " " + std::to_string(aCases[i].nHeight));
        CFigureStrip* pStrip = strips[i];
        // Drawn once it is on the screen: its top left corner is white, its figures black.
        int nTop = -1, nBottom = -1;
        WaitFor(
            [&] {
                const wxImage image = GrabScreenArea(pStrip);
                nTop = nBottom = -1;
                if (!image.IsOk() || image.GetRed(0, 0) != 255)
                    return false;
                for (int y = 0; y < image.GetHeight(); ++y)
                    for (int x = 0; x < image.GetWidth(); ++x)
                        if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160) {
                            nTop = nTop < 0 ? y : nTop;
                            nBottom = y;
                        }
                return nTop >= 0;
            },
            kEventLimit);
        ASSERT_GE(nTop, 0) << "nothing drawn";
        EXPECT_EQ(FigureInkHeight(*GetBrantelApp()->WindowContext().Drawing().Fonts().GetFont(
                      aCases[i].pszFace, -aCases[i].nHeight, aCases[i].bBold)),
                  nBottom - nTop + 1);
    }
    pDialog->Destroy();
    RunEventsFor(50);
}

// Drawn text is measured by the height its figures take on the screen: an 8-pixel font, whose figures
// stand about 6 pixels high, is too small; a 14-pixel one is read.
TEST(LayoutCheckTest, FindsDrawnTextTooSmallToRead)
{
    auto* pDialog = new wxDialog(nullptr, wxID_ANY, "Layout check", wxPoint(10, 10), wxSize(300, 200));
    new CDrawnLabel(pDialog, 201, 8, wxPoint(10, 10));
    new CDrawnLabel(pDialog, 202, 14, wxPoint(10, 60));
    pDialog->Show();
    WaitFor([&] { return pDialog->IsShownOnScreen(); }, kEventLimit);
    const std::string strFaults = JoinLayoutFaults(FindLayoutFaults(pDialog));
    EXPECT_NE(strFaults.find("201: draws \"45.3%\""), std::string::npos) << strFaults;
    EXPECT_EQ(strFaults.find("202"), std::string::npos) << strFaults;
    pDialog->Destroy();
    RunEventsFor(50);
}

} // namespace
