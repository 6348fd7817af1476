#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

class COwnerdrawedCombobox;

// "Choose a playability profile": lists the percentage profiles of the application's store (user ones
// marked "°"), the first selected. After OK m_nProfile is the store index of the chosen profile, -1 when
// none was chosen.
class CChoosePlayabilityDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_PROFILES = 1313,
    };

    CChoosePlayabilityDialog(wxWindow* pParent, CWindowContext& context);

    int m_nProfile = -1;

    COwnerdrawedCombobox* GetProfileList() const { return m_pProfiles; }
    bool TransferDataFromWindow() override;

  private:
    CWindowContext& m_context;
    COwnerdrawedCombobox* m_pProfiles = nullptr;
};
