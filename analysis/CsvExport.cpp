/*
 * Asks for a CSV path in a save dialog and writes text to that path. The path from the first
 * function goes into the second, and both use the same folder setting: one reads it to open the
 * dialog there, the other writes it back.
 */
#include "analysis/CsvExport.h"

#include "common/IniProfile.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/WxText.h"

#include <wx/filedlg.h>

std::string AskCsvExportPath(wxWindow* pParent, CIniProfile& store, const TextSetting& folder,
                             const std::string& strFileName)
{
    const wxString strFolder = ToWx(store.Read(folder));
    wxFileDialog dialog(pParent, "Save", strFolder, ToWx(strFileName), "CSV files (*.csv)|*.csv", wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    std::string strPath = ToUtf8(dialog.GetPath());
    // The length is tested first because size() - 4 would wrap round on a shorter path.
    if (strPath.size() < 4 || strPath.compare(strPath.size() - 4, 4, ".csv") != 0)
        strPath += ".csv";
    return strPath;
}

bool WriteCsvExport(wxWindow* pParent, CIniProfile& store, const std::string& strPath,
                    const std::string& strText, const char* pszSuccess, const TextSetting& folder)
{
    // The dialog asks for no overwrite prompt, so the question comes here, about the name with its
    // suffix added.
    if (FileExists(strPath) &&
        ShowMessageBox(pParent, MB_YESNO | MB_ICONQUESTION, "This CSV file [%s] already exist, overwrite?",
                       strPath.c_str()) != IDYES)
        return false;
    const bool bWritten = WriteFileAtomic(strPath, strText);
    if (bWritten)
        ShowMessageBox(pParent, MB_ICONINFORMATION, pszSuccess, strPath.c_str());
    else
        ReportSaveFailure(strPath);
    // A failed write still keeps the folder; a refused overwrite does not.
    const size_t nSlash = strPath.find_last_of('/');
    if (nSlash != std::string::npos)
        (void)store.Write(folder, strPath.substr(0, nSlash));
    return bWritten;
}
