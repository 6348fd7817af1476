#pragma once

#include "common/ui/BrantelDialogBase.h"

#include <string>

class CBrowserHtmlWindow;

// "Brantel - Syntax Documentation and Tips": an HTML page in the program's script-free page view, filling
// a resizable window of its own. Enter does not close it; Escape and the close box do. A modeless window
// destroys itself when closed and then posts WM_HTML_DIALOG_CLOSED to the main window. Placement and size
// in [HTMLDialog].
class CHTMLDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDD = 221,
        IDC_PAGE = 1326,
    };
    // The most bytes of Syntax.html that are read.
    static constexpr size_t kMaxPageBytes = 500000;

    // The page's bytes (8-bit text: UTF-8, else Windows-1252); empty shows an empty page.
    CHTMLDialog(wxWindow* pParent, const std::string& strPageBytes);
    ~CHTMLDialog() override;

    // Shows the window modeless; it then deletes itself when closed.
    bool CreateModeless();

    CBrowserHtmlWindow* GetPage() const { return m_pPage; }

    // The first at most kMaxPageBytes bytes of Syntax.html in the program folder; "" when it cannot be read.
    static std::string ReadSyntaxPage();

  protected:
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

  private:
    CBrowserHtmlWindow* m_pPage = nullptr;
    bool m_bModeless = false;
};
