#pragma once

#include "common/ui/BrantelDialogBase.h"

class CBrowserHtmlWindow;
class wxCheckBox;

// "Brantel - News": the news page found by the news check in the program's script-free page view (links
// open in the default browser), the box "Don't show this message again at application start" and Close.
// The box starts checked when [Feed] IgnoreVersion is 0 or more; when the dialog goes, IgnoreVersion
// becomes the news version (box checked) or -1, except for the interactive check's version, which never
// changes it. Placement and size in [HTMLNewsDialog].
class CHTMLDialogNews : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_PAGE = 1326,
        IDC_DONT_SHOW = 1455,
    };

    CHTMLDialogNews(wxWindow* pParent, const wxString& strHtml, int nVersion);
    ~CHTMLDialogNews() override;

    CBrowserHtmlWindow* GetPage() const { return m_pPage; }
    wxCheckBox* GetDontShowBox() const { return m_pDontShow; }

  private:
    CBrowserHtmlWindow* m_pPage = nullptr;
    wxCheckBox* m_pDontShow = nullptr;
    int m_nVersion = 0;
};
