#pragma once

#include "common/ui/BrantelDialogBase.h"

// "Playability color themes": a placeholder that says "coming soon ..." and offers OK and Cancel.
class CColorThemeDialogPlayability : public CBrantelDialogBase
{
  public:
    explicit CColorThemeDialogPlayability(wxWindow* pParent);
};
