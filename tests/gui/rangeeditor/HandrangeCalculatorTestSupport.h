#pragma once

// Helpers of the hand-range calculator's window tests: the window filled as the main window fills it, its
// fields typed into through the display.
#include "common/IniProfile.h"
#include "platform/ui/DialogIds.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

class CHandrangeCalculatorHelpers
{
  protected:
    // No bounds remembered, no pot or call in the all-in call's sections.
    static void ClearCalculatorSettings()
    {
        CIniProfile& ini = TestWindowContext().Store();
        for (const char* pszKey : {"HandrangeCalculatorFrom", "HandrangeCalculatorTo"})
            ini.WriteString("Global", pszKey, "");
        for (const char* pszSection : {"EquitycalculatorDialogFrom", "EquitycalculatorDialogTo"}) {
            ini.WriteString(pszSection, "HandrangeCalculatorPot", "0");
            ini.WriteString(pszSection, "HandrangeCalculatorLastToCall", "0");
        }
    }

    // The window as the main window fills it for row nOwn, shown modeless over m_pParent.
    std::unique_ptr<CHandrangeCalculatorDialog> Open(const std::string& strFrom,
                                                     const std::vector<std::string>& rows, int nOwn,
                                                     const std::string& strBoard = "")
    {
        auto pDialog = std::make_unique<CHandrangeCalculatorDialog>(m_pParent, TestWindowContext());
        for (size_t r = 0; r < rows.size(); ++r)
            pDialog->m_astrPositionRanges[r] = int(r) == nOwn ? std::string() : rows[r];
        pDialog->m_strFromRange = strFrom;
        pDialog->m_nOwnPosition = nOwn;
        pDialog->m_strBoard = strBoard;
        pDialog->Initialize();
        pDialog->Move(0, 0);
        pDialog->Show();
        pDialog->Raise();
        HandlePendingEvents();
        return pDialog;
    }

    // A window opened from a click gets the keyboard once it is raised, as a window manager would do.
    static void Activate(wxWindow& window)
    {
        window.Raise();
        WaitFor([&] { return wxWindow::FindFocus() != nullptr; }, kEventLimit);
    }

    static wxTextCtrl* Field(wxWindow& window, int nId)
    {
        return static_cast<wxTextCtrl*>(window.FindWindow(nId));
    }

    // Replaces the field's text by the typed one (or deletes it) through the display.
    static void TypeInto(wxWindow& window, int nId, const wxString& strText)
    {
        ASSERT_TRUE(ClickIntoField(Field(window, nId)));
        PressKey('a', wxMOD_CONTROL);
        if (strText.empty())
            PressKey(WXK_DELETE);
        else
            TypeKeys(strText);
        HandlePendingEvents();
    }

    static wxString PageText(wxWindow& window)
    {
        return static_cast<wxHtmlWindow*>(window.FindWindow(IDC_RC_RESULTS))->ToText();
    }

    // The windows' parent.
    wxWindow* m_pParent = nullptr;
};
