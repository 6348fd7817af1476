#pragma once

#include "common/SettingKeys.h"
#include "common/ui/BrantelDialogBase.h"
#include "rangetools/ControlArranger.h"
#include "sharedobjects/WindowContext.h"

#include <string>
#include <string_view>

class COwnerdrawedStatic;

// The frame of the two range export dialogs: the "Filename" row (group 1478, the path in field 1323,
// browse button 1479) at the top, the dialog's own controls in the band below it, "&Export" (1, the
// default button: Enter exports and the dialog stays open) and "&Close" (2) in the bottom-right corner.
// The path comes from two [Global] settings (folder, else the documents folder; name, else the default
// name); browsing writes them. Writing asks before replacing a file and replaces it atomically, so a
// failed write leaves the old file whole.
class CExportDialogBase : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_FILE_GROUP = 1478,
        IDC_FILE_PATH = 1323,
        IDC_BROWSE = 1479,
    };

    struct Setup
    {
        const char* pszTitle;
        const char* pszSection;     // placement and the dialog's own settings
        const TextSetting* pFolder; // the setting of the folder
        const TextSetting* pFile;   // the setting of the file name
        const char* pszDefaultName; // file name when the setting is empty
        const char* pszWildcard;    // file dialog filter
        const char* pszExtension;   // default extension
        const char* pszOverwrite;   // question before replacing, "%s" = path
        int nBandHeight;            // pixels between the file row and the buttons
        wxSize minimum;             // minimum window size
    };

    // The path the next export writes.
    std::string GetExportFilePath() const;
    // Writes the bytes to the path: asks the overwrite question when the file exists (No: nothing), then
    // reports strSuccess ("%s" = path) or "Cannot open the file [%s]". True when written.
    bool WriteExport(std::string_view bytes, const wxString& strSuccess);

  protected:
    CWindowContext& m_context;
    CExportDialogBase(wxWindow* pParent, CWindowContext& context, const Setup& setup);

    // Top of the band for the dialog's own controls, and its height.
    int GetBandTop() const { return m_nBandTop; }
    // Records and applies the layout once the dialog's controls stand; shows the path.
    void FinishLayout();
    // The export of the dialog (Export, Enter).
    virtual void OnExport() = 0;
    void OnOK(wxCommandEvent& event) override;
    void ShowExportFilePath();
    void OnBrowse();

    CControlArranger m_arranger;
    Setup m_setup;
    COwnerdrawedStatic* m_pPath = nullptr;
    int m_nBandTop = 0;
};
