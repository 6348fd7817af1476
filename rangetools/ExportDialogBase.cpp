/*
 * Builds the common frame of the export dialogs and turns bytes from a derived dialog into a file.
 * The derived constructor adds its controls to the band and then calls FinishLayout, which records
 * the layout and shows the path. The path is not cached: it is worked out from the two settings
 * each time, so browsing, display and writing agree. Export runs from OnOK through the derived
 * OnExport, which can end in WriteExport.
 */
#include "rangetools/ExportDialogBase.h"

#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/WxText.h"
#include "rangetools/DialogColours.h"
#include "rangetools/model/RangeExportFiles.h"
#include "sharedobjects/WindowContext.h"

#include <wx/dcclient.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/statbox.h>

#include <filesystem>

namespace {
constexpr int s_nMargin = 8;
constexpr int s_nWidth = 460;
constexpr int s_nBrowsePicture = 4332;
constexpr int s_nExportPicture = 4300;

wxString WithPath(const wxString& strFormat, const std::string& strPath)
{
    wxString strText = strFormat;
    // The path is escaped before it goes into the message, and only the first "%s" is replaced, so
    // a "%s" inside the path stays as it is.
    strText.Replace("%s", EscapeHtmlText(ToWx(strPath)), false);
    return strText;
}
} // namespace

CExportDialogBase::CExportDialogBase(wxWindow* pParent, CWindowContext& context, const Setup& setup)
    : CBrantelDialogBase(pParent, setup.pszTitle, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_context(context), m_arranger(this), m_setup(setup)
{
    auto* pBox = new wxStaticBox(this, IDC_FILE_GROUP, "Filename", wxPoint(s_nMargin, s_nMargin),
                                 wxSize(s_nWidth - 2 * s_nMargin, 62));
    auto* pBrowse = new wxButton(this, IDC_BROWSE, "...");
    const wxBitmap browse = LoadResourceBitmapMasked(s_nBrowsePicture);
    if (browse.IsOk())
        pBrowse->SetBitmap(browse);
    pBrowse->SetToolTip("Select the required filename");
    pBrowse->SetSize(wxSize(pBrowse->GetBestSize().x, 28));
    // A browse button 40 wide lands at 460 - 8 - 10 - 40 = 402; the path field then runs from 18
    // for 378 pixels and ends 6 before the button.
    pBrowse->Move(s_nWidth - s_nMargin - 10 - pBrowse->GetSize().x, s_nMargin + 24);
    m_pPath = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_FILE_PATH, wxString(),
                                     wxPoint(s_nMargin + 10, s_nMargin + 24),
                                     wxSize(pBrowse->GetPosition().x - 6 - s_nMargin - 10, 28));
    m_pPath->m_bBorder = true;
    // The group box overlaps the controls inside it, so it goes behind them.
    pBox->Lower();
    // GetBottom is the last pixel inside the box, hence the + 1: a box at 8 with height 62 gives a
    // band top of 78.
    m_nBandTop = pBox->GetRect().GetBottom() + 1 + s_nMargin;

    auto* pClose = new wxButton(this, IDCANCEL, "&Close");
    auto* pExport = new wxButton(this, IDOK, "&Export");
    const wxBitmap exportPicture = LoadResourceBitmapMasked(s_nExportPicture);
    if (exportPicture.IsOk())
        pExport->SetBitmap(exportPicture);
    pExport->SetToolTip("Perform the export");
    pExport->SetDefault();
    const int nButtonHeight = std::max(pClose->GetBestSize().y, pExport->GetBestSize().y);
    // With a band of 300 the buttons start at 78 + 300 + 8 = 386.
    const int nButtonTop = m_nBandTop + setup.nBandHeight + s_nMargin;
    pClose->SetSize(s_nWidth - s_nMargin - pClose->GetBestSize().x, nButtonTop, pClose->GetBestSize().x,
                    nButtonHeight);
    pExport->SetSize(pClose->GetPosition().x - 6 - pExport->GetBestSize().x, nButtonTop,
                     pExport->GetBestSize().x, nButtonHeight);
    SetClientSize(s_nWidth, nButtonTop + nButtonHeight + s_nMargin);

    m_arranger.Add(IDC_FILE_GROUP, {EAnchor::Stretch}, {EAnchor::Fixed});
    m_arranger.Add(IDC_BROWSE, {EAnchor::Trail}, {EAnchor::Fixed});
    m_arranger.Add(IDC_FILE_PATH, {EAnchor::StretchBefore, IDC_BROWSE}, {EAnchor::Fixed});
    m_arranger.Add(IDOK, {EAnchor::Trail}, {EAnchor::Trail});
    m_arranger.Add(IDCANCEL, {EAnchor::Trail}, {EAnchor::Trail});
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, IDC_BROWSE);
}

void CExportDialogBase::FinishLayout()
{
    // Recording reads the rectangles as they stand, so a derived dialog must have placed and added
    // its controls by now. The saved placement is attached only after that, so that a restored
    // size is laid out from the recorded opening state.
    m_arranger.ArrangeControls(true);
    m_arranger.ArrangeControls(false);
    m_arranger.SetMinimumTrackingSize(m_setup.minimum);
    // The button row is made before the controls of the band above it.
    MoveToEndOfTabOrder({FindWindow(IDOK), FindWindow(IDCANCEL)});
    ApplyDialogColours(this, {IDC_FILE_PATH});
    ShowExportFilePath();
    SetPlacementSection(m_context.Store(), m_setup.pszSection, true);
    CentreOnParent();
}

std::string CExportDialogBase::GetExportFilePath() const
{
    const CIniProfile& ini = m_context.Store();
    const std::string strFolder = ini.Read(*m_setup.pFolder);
    const std::string strName = ini.Read(*m_setup.pFile);
    return GetExportPath(strFolder, strName, GetMyDocumentsFolder(), m_setup.pszDefaultName);
}

void CExportDialogBase::ShowExportFilePath()
{
    // One line: a path longer than the field loses its middle, and the whole path is the field's tip.
    const wxString strPath = ToWx(GetExportFilePath());
    // The field's text gets the client width less 16 pixels: 378 leaves 362. With no room left the
    // whole path is set instead of being shortened to nothing.
    const int nRoom = m_pPath->GetClientSize().x - 2 * 6 - 4;
    wxClientDC dc(m_pPath);
    dc.SetFont(m_pPath->GetParent()->GetFont());
    m_pPath->SetLabel(nRoom > 0 ? wxControl::Ellipsize(strPath, dc, wxELLIPSIZE_MIDDLE, nRoom) : strPath);
    m_pPath->SetToolTip(strPath);
}

void CExportDialogBase::OnBrowse()
{
    const std::filesystem::path path(GetExportFilePath());
    wxFileDialog dialog(this, wxFileSelectorPromptStr, ToWx(path.parent_path().string()),
                        ToWx(path.filename().string()), m_setup.pszWildcard, wxFD_SAVE);
    if (dialog.ShowModal() == wxID_OK) {
        std::string strPath = ToUtf8(dialog.GetPath());
        // A name typed without an extension gets the default one: "mine" becomes "mine.hr" where
        // the extension is "hr", while "mine.txt" stays. The dialog itself does not ask about
        // replacing; WriteExport does.
        if (std::filesystem::path(strPath).extension().empty())
            strPath += std::string(".") + m_setup.pszExtension;
        std::string strFolder, strName;
        // Both settings change together, and only when the path splits into folder and name;
        // otherwise the former target stays.
        if (SplitExportPath(strPath, strFolder, strName)) {
            m_context.Store().Write(*m_setup.pFolder, strFolder);
            m_context.Store().Write(*m_setup.pFile, strName);
        }
    }
    ShowExportFilePath();
}

bool CExportDialogBase::WriteExport(std::string_view bytes, const wxString& strSuccess)
{
    const std::string strPath = GetExportFilePath();
    // With an error code exists() returns false instead of throwing, so a location that cannot be
    // examined goes on to the write, whose failure is reported.
    std::error_code error;
    if (std::filesystem::exists(strPath, error) &&
        ShowMessageBoxText(this, WithPath(m_setup.pszOverwrite, strPath), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
        return false;
    if (!WriteFileAtomic(strPath, bytes)) {
        ShowMessageBoxText(this, WithPath("Cannot open the file [%s]", strPath), MB_ICONINFORMATION);
        return false;
    }
    ShowMessageBoxText(this, WithPath(strSuccess, strPath), MB_ICONINFORMATION);
    return true;
}

// The base handler is not called, so a press of Export does not end the dialog.
void CExportDialogBase::OnOK(wxCommandEvent&)
{
    OnExport();
}
