#pragma once

#include "common/ui/BrantelDialogBase.h"

class CWindowContext;
class wxNotebook;

// "Brantel - Poker mathematics": six small calculators on the pages of one modal sheet, "&Close" the only
// button. Each page starts from its defaults whenever the sheet opens; only the sheet's position is kept
// (section "Mathematics").
class CMathematicsSheet : public CBrantelDialogBase
{
  public:
    static constexpr int kPageCount = 6;

    CMathematicsSheet(const wxString& strCaption, wxWindow* pParent, CWindowContext& context,
                      int nFirstPage = 0);

    wxNotebook* GetNotebook() const { return m_pNotebook; }

  private:
    wxNotebook* m_pNotebook = nullptr;
};
