// Scenario files (".tbf") of the main dialog.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/MainPlayerRows.h"
#include "app/MainBoardEntry.h"
#include "app/MainFrame.h"
#include "app/model/ScenarioText.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/InputWithBackground.h"
#include "platform/base/Folders.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {
// Rows 0 to 3 are the ones the short-handed layout hides.
constexpr int kBrantelDlgScenarioFirstShorthandedRow = 4;
const char* const kScenarioFilter = "Brantel Files (*.tbf)|*.tbf";

// The folder part of a path: everything before the last "/" (or "\" when there is none).
std::string FolderOfPath(const std::string& strPath)
{
    // "/data/a.tbf" gives "/data" and a bare "a.tbf" gives an empty text. A path with both kinds
    // of separator is cut at the last "/".
    size_t nPos = strPath.rfind('/');
    if (nPos == std::string::npos)
        nPos = strPath.rfind('\\');
    return nPos == std::string::npos ? std::string() : strPath.substr(0, nPos);
}

// Without the application object or its profile nothing is stored. A path without a folder part
// stores an empty folder.
void RememberFolder(const TextSetting& folder, const std::string& strPath)
{
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp && pApp->m_pIniProfile)
        pApp->m_pIniProfile->Write(folder, FolderOfPath(strPath));
}

// Returns an empty text when there is no profile to read from, and the file dialogs then open
// without a given folder.
std::string RememberedFolder(const TextSetting& folder)
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_pIniProfile ? pApp->m_pIniProfile->Read(folder) : std::string();
}

// Does nothing when the main window is not a CMainFrame, or when there is none, as the cast then
// gives null.
void AddToRecentFiles(const wxString& strPath)
{
    if (auto* pFrame = dynamic_cast<CMainFrame*>(GetMainWindow()))
        pFrame->AddToRecentFileList(strPath);
}
} // namespace

ScenarioData CBrantelDlg::GetScenario() const
{
    return MakeScenario(ReadInput());
}

// Replaces the whole input: everything is cleared, then the board is set, then each row in turn. A
// row that is empty in the scenario is set to empty as well.
void CBrantelDlg::SetScenario(const ScenarioData& scenario)
{
    ClearAll();
    m_pBoard->SetTexts(ToWx(scenario.strFlop), ToWx(scenario.strTurn), ToWx(scenario.strRiver),
                       ToWx(scenario.strDead));
    bool bUpperRows = false;
    auto setRow = [this](int nRow, const std::string& strValue) {
        ResetGroupedRange(nRow);
        wxString strText = ToWx(strValue);
        // The bytes are the UTF-8 form of the degree sign, which separates the range from its
        // group part. From "AA,KK°x" the row keeps the whole text as its grouped range, and the
        // field shows only "AA,KK".
        const int nMark = strText.Find(wxString::FromUTF8("\xC2\xB0"));
        if (nMark != wxNOT_FOUND) {
            m_pRows->SetGroupedRange(nRow, strText);
            strText = strText.Left(static_cast<size_t>(nMark));
        }
        SetRowRangeText(nRow, strText, false);
    };
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const std::string& strValue = scenario.astrRanges[static_cast<size_t>(nRow)];
        setRow(nRow, strValue);
        if (nRow < kBrantelDlgScenarioFirstShorthandedRow && !strValue.empty())
            bUpperRows = true;
    }
    // Ranges in the rows that the short-handed layout hides bring all ten rows back (for this run).
    CBrantelApp* pApp = GetBrantelApp();
    // Only a non-empty range in a hidden row changes the layout. Those four rows are then set a
    // second time, because the first pass reached them while the short-handed layout was still on.
    if (bUpperRows && m_bShorthandedLayout) {
        if (pApp)
            pApp->Change(Setting::OnlyShorthanded, 0);
        ApplyShorthandedLayout();
        for (int nRow = 0; nRow < kBrantelDlgScenarioFirstShorthandedRow; ++nRow)
            setRow(nRow, scenario.astrRanges[static_cast<size_t>(nRow)]);
    }
}

// Reads into a local scenario first, so a file that cannot be read leads to a message and leaves
// the dialog's input untouched.
bool CBrantelDlg::LoadScenarioFile(const wxString& strPath)
{
    ScenarioData scenario;
    const ScenarioReadResult result = ReadScenarioFile(ToUtf8(strPath), scenario);
    if (result != ScenarioReadResult::Ok) {
        ShowMessageBox(this, MB_OK | MB_ICONEXCLAMATION, GetScenarioReadMessage(result),
                       ToUtf8(strPath).c_str());
        return false;
    }
    wxBusyCursor busy;
    SetScenario(scenario);
    return true;
}

// Only a file that loaded joins the recent files, but its folder is remembered even when loading
// failed, so the next attempt starts in the same place.
void CBrantelDlg::OnScenarioLoad()
{
    const std::string strFolder = RememberedFolder(Setting::DirectoryScenarioLoad);
    wxFileDialog dialog(this, "Load", ToWx(strFolder), wxString(), kScenarioFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString strPath = dialog.GetPath();
    if (LoadScenarioFile(strPath))
        AddToRecentFiles(strPath);
    RememberFolder(Setting::DirectoryScenarioLoad, ToUtf8(strPath));
}

// Goes the same way as a loaded file, but leaves the recent files and the remembered folder alone.
void CBrantelDlg::OnTakeScenario(const wxString& strText)
{
    SetScenario(ParseTakenScenario(ToUtf8(strText)));
}

// Adds the localized board label to the input and leaves the naming to the free function.
// OnScenarioSave appends the extension.
wxString CBrantelDlg::BuildScenarioName() const
{
    return ToWx(::BuildScenarioName(ReadInput(), ToUtf8(LoadResourceString(IDS_BOARD_LABEL))));
}

void CBrantelDlg::OnScenarioSave()
{
    const std::string strFolder = RememberedFolder(Setting::DirectoryScenarioSave);
    // The file dialog is not told to ask about overwriting, because SaveScenarioTo asks that
    // itself.
    wxFileDialog dialog(this, "Save", ToWx(strFolder), BuildScenarioName() + ".tbf", kScenarioFilter,
                        wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    SaveScenarioTo(dialog.GetPath());
}

// Returns true only when the file was written; both a refused overwrite and a failed write give
// false. The path is taken by value because the extension may be added to it.
bool CBrantelDlg::SaveScenarioTo(wxString strPath)
{
    // "hands" becomes "hands.tbf", while a name with another extension keeps it. This comes before
    // the test for an existing file, so the question is about the file that will really be
    // written.
    if (wxFileName(strPath).GetExt().empty())
        strPath += ".tbf";
    // No leaves the file and the remembered folder as they were; Yes replaces the file in one step.
    if (wxFileName::Exists(strPath)) {
        wxString strQuestion = LoadResourceString(IDS_OVERWRITE_SCENARIO);
        // The path is escaped so that "&" or "<" in a file name is not read as HTML. Only the
        // first "%s" is replaced.
        strQuestion.Replace("%s", EscapeHtmlText(strPath), false);
        if (ShowMessageBoxText(this, strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    const bool bWritten = WriteScenarioFile(ToUtf8(strPath), GetScenario());
    if (bWritten)
        AddToRecentFiles(strPath);
    else
        ShowMessageBox(this, MB_OK | MB_ICONEXCLAMATION, "The scenario could not be saved to %s.",
                       ToUtf8(strPath).c_str());
    // The folder is remembered after a failed write too, but not after a refused overwrite, which
    // has returned by now.
    RememberFolder(Setting::DirectoryScenarioSave, ToUtf8(strPath));
    return bWritten;
}
