// The mouse wheel over a drop-down list on a scrolled page: a list the user has not focused leaves its choice
// and the page scrolls; a focused list changes its choice and the page stays. Real wheel clicks through the X
// server (xdotool buttons 4 and 5), as a mouse sends them. The page holds a hidden control, which the
// toolkit's own scrolling of the page would answer with a critical message (the guards fail the test on it).
#include "controls/ChoiceCtl.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/ScrolledPage.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class CListWheelTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pFrame->SetClientSize(320, 200);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        m_pElsewhere = new wxButton(m_pPanel, wxID_ANY, "Elsewhere");
        pSizer->Add(m_pElsewhere, 0, wxALL, 2);
        // A page shorter than what it holds: the lists stand in its upper part, with room above them and
        // more below.
        m_pPage = new CScrolledPage(m_pPanel, wxVSCROLL);
        m_pPage->SetMinSize(wxSize(300, 150));
        auto* pPageSizer = new wxBoxSizer(wxVERTICAL);
        pPageSizer->AddSpacer(40);
        m_pChoice = new CChoiceCtl(m_pPage, wxID_ANY);
        m_pCombo = new COwnerdrawedCombobox(m_pPage, wxID_ANY);
        for (wxItemContainer* pList :
             {static_cast<wxItemContainer*>(m_pChoice), static_cast<wxItemContainer*>(m_pCombo)})
            for (const char* pszItem :
                 {"no made hand", "Sets and two pair", "Top pair by kicker", "Overpair"})
                pList->Append(pszItem);
        pPageSizer->Add(m_pChoice, 0, wxALL, 2);
        pPageSizer->Add(m_pCombo, 0, wxALL, 2);
        auto* pHidden = new wxCheckBox(m_pPage, wxID_ANY, "Shown with a board only");
        pHidden->Hide();
        pPageSizer->Add(pHidden, 0, wxALL, 2);
        pPageSizer->AddSpacer(400);
        m_pPage->SetSizer(pPageSizer);
        m_pPage->SetScrollRate(0, 8);
        m_pPage->FitInside();
        pSizer->Add(m_pPage, 1, wxEXPAND);
        m_pPanel->SetSizer(pSizer);
        m_pPanel->Layout();
        ShowAndSettle();
    }

    // Turns the wheel one notch down (button 5) or up (button 4) with the pointer over the list's centre.
    static void Wheel(wxWindow* pList, bool bDown)
    {
        const wxRect rc = pList->GetScreenRect();
        CWindowManager::PointAndRun(rc.x + rc.width / 2, rc.y + rc.height / 2,
                                    std::string("click ") + (bDown ? "5" : "4"));
        SyncWithDisplay();
    }

    wxButton* m_pElsewhere = nullptr;
    CScrolledPage* m_pPage = nullptr;
    CChoiceCtl* m_pChoice = nullptr;
    COwnerdrawedCombobox* m_pCombo = nullptr;
};

TEST_F(CListWheelTest, AnUnfocusedListScrollsThePageAFocusedOneChanges)
{
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    struct Case
    {
        const char* pszList;
        bool bFocused;
        bool bDown;
        int nChoiceAfter; // the choice was 1
        bool bPageMoves;
    };
    const Case aCases[] = {
        {"native list", false, true, 1, true},      {"native list", false, false, 1, false},
        {"native list", true, true, 2, false},      {"native list", true, false, 0, false},
        {"owner-drawn list", false, true, 1, true}, {"owner-drawn list", false, false, 1, false},
        {"owner-drawn list", true, true, 2, false}, {"owner-drawn list", true, false, 0, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszList) + (c.bFocused ? ", focused" : ", not focused") +
                     (c.bDown ? ", wheel down" : ", wheel up"));
        const bool bNative = std::string(c.pszList) == "native list";
        wxWindow* pList = bNative ? static_cast<wxWindow*>(m_pChoice) : static_cast<wxWindow*>(m_pCombo);
        wxItemContainer* pItems =
            bNative ? static_cast<wxItemContainer*>(m_pChoice) : static_cast<wxItemContainer*>(m_pCombo);
        m_pPage->Scroll(0, 0);
        pItems->SetSelection(1);
        (c.bFocused ? pList : m_pElsewhere)->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return (wxWindow::FindFocus() == pList) == c.bFocused; }, kEventLimit));
        HandlePendingEvents();
        // The wheel up needs a page that has moved down.
        if (!c.bDown && !c.bFocused) {
            m_pPage->Scroll(0, 2);
            HandlePendingEvents();
        }
        const wxPoint start = m_pPage->GetViewStart();
        const int nListTop = pList->GetScreenRect().y;
        Wheel(pList, c.bDown);
        if (c.bFocused)
            EXPECT_TRUE(WaitFor([&] { return pItems->GetSelection() == c.nChoiceAfter; }, kEventLimit));
        else
            EXPECT_TRUE(WaitFor([&] { return m_pPage->GetViewStart() != start; }, kEventLimit))
                << "the page did not scroll";
        HandlePendingEvents();
        EXPECT_EQ(pItems->GetSelection(), c.nChoiceAfter);
        if (c.bFocused) {
            EXPECT_EQ(m_pPage->GetViewStart(), start) << "the page scrolled under a focused list";
        } else {
            // Down shows what lies further down: the page's content, the list with it, moves up.
            EXPECT_EQ(m_pPage->GetViewStart().y > start.y, c.bDown);
            EXPECT_EQ(pList->GetScreenRect().y < nListTop, c.bDown);
        }
        m_pElsewhere->SetFocus();
        HandlePendingEvents();
    }
}

} // namespace
