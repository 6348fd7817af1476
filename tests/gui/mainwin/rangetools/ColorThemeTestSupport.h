#pragma once
// The fixture of the colour-theme window tests: the main frame with the hand-range window of row 0
// open, recording every colour and option message that reaches it; frame commands; screen pictures.

#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/MainRowWindows.h"
#include "controls/CommandIds.h"
#include "platform/ui/PrivateMessages.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangetools/model/GroupingTheme.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/utils.h>

#include <cstdlib>
#include <vector>

class CColorThemeFixture : public CMainFrameFixture
{
  protected:
    struct Received
    {
        int nType; // the message's event type
        std::uintptr_t wParam;
        std::any payload;
    };

    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        Dlg().RowWindows().OnHandRangeRow(0);
        m_pRangeWindow = Dlg().RowWindows().GetHandRangeDialog(0);
        ASSERT_NE(m_pRangeWindow, nullptr);
        ASSERT_EQ(Dlg().RowWindows().CountOpenRangeDialogs(), 1);
        for (const CMessageEventType* pType : {&WM_COLOR_THEME_CHANGED, &WM_GROUP_COLORS_CHANGED,
                                               &WM_MATRIX_OPTIONS_CHANGED, &WM_WEIGHT_COLORS_CHANGED})
            m_pRangeWindow->Bind(*pType, [this](CMessageEvent& event) {
                m_aReceived.push_back({int(event.GetEventType()), event.m_wParam, event.m_payload});
                event.Skip();
            });
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
    }

    void TearDown() override
    {
        if (CHandRangeDialog* p = Dlg().RowWindows().GetHandRangeDialog(0))
            p->Destroy();
        HandlePendingEvents();
        CMainFrameFixture::TearDown();
    }

    // Runs a command of the main frame as its menu does.
    void RunCommand(int nId)
    {
        wxCommandEvent event(wxEVT_MENU, nId);
        event.SetEventObject(m_pFrame);
        m_pFrame->ProcessWindowEvent(event);
        HandlePendingEvents();
    }

    // The messages of one type that reached the range window, in order.
    std::vector<Received> ReceivedOf(const CMessageEventType& type) const
    {
        std::vector<Received> aResult;
        for (const Received& received : m_aReceived)
            if (received.nType == int(type))
                aResult.push_back(received);
        return aResult;
    }

    // Saves a picture of the window as the screen shows it when BRANTEL_SCREENSHOTS names a folder.
    void Shot(wxWindow* pWindow, const char* pszName)
    {
        const char* pszFolder = std::getenv("BRANTEL_SCREENSHOTS");
        if (!pszFolder)
            return;
        // The range window stays open beside the frame; the pictured window comes on top of it.
        m_pRangeWindow->Lower();
        pWindow->Raise();
        HandlePendingEvents();
        // The display's own picture: a screen DC of the toolkit may still hold older content.
        const wxRect rect = pWindow->GetScreenRect();
        wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s.png", rect.width, rect.height,
                                   rect.x, rect.y, pszFolder, pszName),
                  wxEXEC_SYNC);
    }

    CHandRangeDialog* m_pRangeWindow = nullptr;
    std::vector<Received> m_aReceived;
};

// Answers the next colour picker like a user: checks its caption, clicks basic colour nBasic (whose
// swatch colour goes to *pChosen) and OK.
void AnswerColorPicker(const wxString& strCaption, int nBasic, COLORREF* pChosen);
