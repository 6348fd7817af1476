#pragma once

#include "app/model/NewsCheck.h"
#include "common/ui/BrantelDialogBase.h"

#include <functional>
#include <string>

class wxRadioButton;

// "Update available": the installed and the announced version and three choices: go to the download
// page (0), remind me next time (1), don't remind me of this version again (2). m_nChoice is -1 until OK.
class CUpdateAvailableDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_INSTALLED = 1204,
        IDC_AVAILABLE = 1208,
        IDC_CHOICES = 1235,
        IDC_DOWNLOAD = 1205,
        IDC_REMIND = 1206,
        IDC_SUPPRESS = 1207,
    };

    CUpdateAvailableDialog(wxWindow* pParent, const ProgramVersion& installed,
                           const ProgramVersion& available);

    int m_nChoice = -1;

    bool TransferDataFromWindow() override;

  private:
    wxRadioButton* m_apChoices[3] = {};
};

// The start-up's offer of an announced version: nothing when [Global] SuppressUpdateVersion holds that
// version or a newer one; otherwise the dialog. Download page: opened through fnOpen (the default browser
// in the program) and false is returned, so the start-up ends; when fnOpen cannot start a browser (false)
// the user is told (ShowDownloadPageFailure) and the start-up goes on (true); "don't remind me" writes the
// version to [Global] SuppressUpdateVersion. fnBeforeDialog (when set) runs just before the dialog shows.
// True when the start-up goes on. The message when the download page could not be opened: the address to open
// by hand ("%s").
extern const char* const kDownloadPageFailure;
void ShowDownloadPageFailure(wxWindow* pParent, const std::string& strDownloadUrl);

bool OfferUpdate(wxWindow* pParent, const ProgramVersion& installed, const ProgramVersion& available,
                 const std::string& strDownloadUrl, const std::function<bool(const std::string&)>& fnOpen,
                 const std::function<void()>& fnBeforeDialog = {});
