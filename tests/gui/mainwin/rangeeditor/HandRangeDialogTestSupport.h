#pragma once

// The fixture of the hand-range dialog's window tests: the started application with its main window;
// rows open their range windows through the display.
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/HandRangeDrivers.h"

#include "app/MainRowWindows.h"
#include "common/Clipboard.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <set>

class HandRangeDialogTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        for (int r = 0; r < kPlayerRows; ++r)
            if (CHandRangeDialog* p = Dlg().RowWindows().GetHandRangeDialog(r))
                p->Destroy();
        HandlePendingEvents();
        CMainFrameFixture::TearDown();
    }

    // Clicks the row's "Hand range selection" button through the display; returns the row's window.
    CHandRangeDialog* OpenRow(int nRow, const wxString& strText)
    {
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
        Rows().Range(size_t(nRow))->ChangeValue(strText);
        Click(Dlg().FindWindow(IDC_RANGE_SELECT + nRow));
        WaitFor(
            [&] {
                return Dlg().RowWindows().GetHandRangeDialog(nRow) &&
                       Dlg().RowWindows().GetHandRangeDialog(nRow)->IsShown();
            },
            kEventLimit);
        CHandRangeDialog* pDialog = Dlg().RowWindows().GetHandRangeDialog(nRow);
        if (pDialog) {
            // Out of the way of the rows' buttons, as far as the screen leaves room (the window with its
            // frame is wider than the room right of the buttons on a 1600-pixel screen).
            const wxRect button = Dlg().FindWindow(IDC_RANGE_SELECT + nRow)->GetScreenRect();
            const int nRight = wxGetDisplaySize().x - pDialog->GetSize().x;
            pDialog->Move(std::max(nRight, button.GetRight() + 10), 0);
            pDialog->Raise();
            WaitFor([&] { return wxGetActiveWindow() == pDialog || wxWindow::FindFocus() != nullptr; },
                    kEventLimit);
            HandlePendingEvents();
        }
        return pDialog;
    }

    // Clicks the middle of the window through the display; returns once the program handled the click (a
    // disabled window gets no click, so then after a moment).
    static void Click(wxWindow* pWindow)
    {
        ASSERT_NE(pWindow, nullptr);
        wxUIActionSimulator simulator;
        simulator.MouseMove(pWindow->GetScreenRect().GetPosition() + pWindow->GetSize() / 2);
        HandlePendingEvents();
        if (!pWindow->IsEnabled()) {
            simulator.MouseClick();
            HandlePendingEvents();
            return;
        }
        ReleaseAndWait(simulator, true);
    }

    // Opens the list through the display and clicks its item.
    static void ChooseListItem(COwnerdrawedCombobox* pCombo, int nItem)
    {
        ASSERT_NE(pCombo, nullptr);
        ASSERT_TRUE(pCombo->IsEnabled());
        // The list takes the mouse while it is open: the opening press and the release on the item are
        // waited for by the list showing and hiding.
        ClickWindow(pCombo);
        ASSERT_TRUE(WaitFor([&] { return pCombo->IsPopupShown(); }, kEventLimit));
        wxWindow* pList = pCombo->GetPopupControl()->GetControl();
        const int nHeight = pCombo->GetItemHeight();
        const wxRect rect = pList->GetScreenRect();
        wxUIActionSimulator simulator;
        simulator.MouseMove(wxPoint(rect.x + 20, rect.y + nHeight * nItem + nHeight / 2));
        HandlePendingEvents();
        simulator.MouseClick();
        ASSERT_TRUE(WaitFor([&] { return !pCombo->IsPopupShown(); }, kEventLimit));
        ASSERT_EQ(pCombo->GetSelection(), nItem);
    }

    // Clicks the tab of the page on a notebook of the dialog.
    static void ClickTab(CHandRangeDialog* p, int nNotebookId, int nPage)
    {
        auto* pTabs = static_cast<wxNotebook*>(p->FindWindow(nNotebookId));
        ASSERT_NE(pTabs, nullptr);
        if (pTabs->GetSelection() == nPage)
            return;
        for (int y = 4; y < 40; y += 6)
            for (int x = 4; x < pTabs->GetSize().x; x += 8)
                if (pTabs->HitTest(wxPoint(x, y)) == nPage) {
                    wxUIActionSimulator simulator;
                    simulator.MouseMove(pTabs->ClientToScreen(wxPoint(x + 8, y)));
                    HandlePendingEvents();
                    ReleaseAndWait(simulator, true);
                    ASSERT_TRUE(WaitFor([&] { return pTabs->GetSelection() == nPage; }, kEventLimit));
                    return;
                }
        FAIL() << "no tab " << nPage;
    }

    // Presses on a thumb of the slider, drags it to x (client coordinates) and lets go.
    static void DragSliderThumb(CRangeSlider* pSlider, bool bLeft, int nToX)
    {
        const wxRect thumb = bLeft ? pSlider->GetLeftThumbRect() : pSlider->GetRightThumbRect();
        wxUIActionSimulator simulator;
        simulator.MouseMove(pSlider->ClientToScreen(thumb.GetPosition() + thumb.GetSize() / 2));
        HandlePendingEvents();
        simulator.MouseDown();
        HandlePendingEvents();
        simulator.MouseMove(pSlider->ClientToScreen(
            wxPoint((nToX + thumb.x + thumb.width / 2) / 2, thumb.y + thumb.height / 2)));
        HandlePendingEvents();
        simulator.MouseMove(pSlider->ClientToScreen(wxPoint(nToX, thumb.y + thumb.height / 2)));
        HandlePendingEvents();
        ReleaseAndWait(simulator);
    }

    static void Type(const char* pszKeys)
    {
        wxUIActionSimulator simulator;
        for (const char* q = pszKeys; *q; ++q) {
            simulator.Char(*q);
            HandlePendingEvents();
        }
        HandlePendingEvents();
    }

    static std::set<int> Classes(CHandRangeBase& range)
    {
        std::set<int> classes;
        for (int c = 0; c < kClassCount; ++c)
            if (range.HasAnyComboInClass(ClassRank1(c), ClassRank2(c)))
                classes.insert(c);
        return classes;
    }

    static std::set<int> Classes(const char* pszText)
    {
        CHandRangeBase range;
        range.SetText(pszText, kNoRankings);
        return Classes(range);
    }

    // Saves a picture of the window when BRANTEL_SHOT_DIR names a folder.
    static void Shot(wxWindow* pWindow, const char* pszName, int nExtraHeight = 0)
    {
        const char* pszDir = std::getenv("BRANTEL_SHOT_DIR");
        if (!pszDir)
            return;
        HandlePendingEvents();
        wxScreenDC screen;
        wxRect rect = pWindow->GetScreenRect();
        rect.height += nExtraHeight;
        wxBitmap bitmap(rect.width, rect.height);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
        memory.SelectObject(wxNullBitmap);
        bitmap.SaveFile(wxString(pszDir) + "/" + pszName + ".png", wxBITMAP_TYPE_PNG);
    }
};
