/*
 * Exports one range as CSV, with three check boxes choosing the content. The boxes are loaded from
 * the settings when the dialog is shown and written back when it is destroyed; in between
 * UpdateControls keeps the EV box and the Export button in step with them. On export their states
 * go into the options for the CSV builder, and the base class writes the result. The range is only
 * pointed to, so it must outlive the dialog's use of it.
 */
#include "rangetools/HandrangeMatrixExportDialog.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/DialogIds.h"
#include "rangetools/model/RangeExportFiles.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>

namespace {
// Settings of section "HandrangeMatrixExport", each 1 when missing.
const char* const s_pszHandrangeMatrixExportDialogSection = "HandrangeMatrixExport";
const char* const s_pszWeights = "Check1";
const char* const s_pszEV = "Check2";
const char* const s_pszOnlyMarked = "Check3";

const CExportDialogBase::Setup s_setupHandrangeMatrixExportDialog = {
    "Hand range matrix export",
    s_pszHandrangeMatrixExportDialogSection,
    &Setting::DirectoryHandrangeMatrixExport,
    &Setting::FileHandrangeMatrixExport,
    "Brantel hand range matrix.csv",
    "Brantel hand range matrix files (*.csv)|*.csv",
    "csv",
    "This hand range matrix file [%s] already exist, overwrite?",
    150,
    wxSize(400, 250),
};
} // namespace

CHandrangeMatrixExportDialog::CHandrangeMatrixExportDialog(wxWindow* pParent, CWindowContext& context)
    : CExportDialogBase(pParent, context, s_setupHandrangeMatrixExportDialog)
{
    const int nTop = GetBandTop();
    const int nWidth = GetClientSize().x - 16;
    auto* pOptions =
        new wxStaticBox(this, IDC_OPTIONS_GROUP, "Export options", wxPoint(8, nTop), wxSize(nWidth, 54));
    m_pOnlyMarked = new wxCheckBox(this, IDC_ONLY_MARKED, "Export only marked hands", wxPoint(18, nTop + 24));
    // The first box takes 54 pixels, a gap of 8 follows, and this box takes 88 from offset 62:
    // together the 150 of the band height in the setup.
    auto* pData =
        new wxStaticBox(this, IDC_DATA_GROUP, "Data options", wxPoint(8, nTop + 62), wxSize(nWidth, 88));
    m_pWeights = new wxCheckBox(this, IDC_WEIGHTS, "Export weights", wxPoint(18, nTop + 86));
    m_pEV = new wxCheckBox(this, IDC_EV, "Export EV", wxPoint(18, nTop + 114));
    // Both group boxes go behind the check boxes lying on them.
    pOptions->Lower();
    pData->Lower();
    m_arranger.Add(IDC_OPTIONS_GROUP, {EAnchor::Stretch}, {EAnchor::Fixed});
    m_arranger.Add(IDC_DATA_GROUP, {EAnchor::Stretch}, {EAnchor::Stretch});
    m_arranger.Add(IDC_ONLY_MARKED, {EAnchor::Fixed}, {EAnchor::Fixed});
    m_arranger.Add(IDC_WEIGHTS, {EAnchor::Fixed}, {EAnchor::Fixed});
    m_arranger.Add(IDC_EV, {EAnchor::Fixed}, {EAnchor::Fixed});
    // Must follow the Add calls, since it records the anchors of the controls registered so far.
    FinishLayout();
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); });
}

CHandrangeMatrixExportDialog::~CHandrangeMatrixExportDialog()
{
    // The child windows still exist in this destructor body, so their values can be read. The
    // choices are kept however the dialog was closed.
    if (CIniProfile* pIni = &m_context.Store()) {
        pIni->WriteInt(s_pszHandrangeMatrixExportDialogSection, s_pszWeights, m_pWeights->GetValue() ? 1 : 0);
        pIni->WriteInt(s_pszHandrangeMatrixExportDialogSection, s_pszEV, m_pEV->GetValue() ? 1 : 0);
        pIni->WriteInt(s_pszHandrangeMatrixExportDialogSection, s_pszOnlyMarked,
                       m_pOnlyMarked->GetValue() ? 1 : 0);
    }
}

bool CHandrangeMatrixExportDialog::TransferDataToWindow()
{
    const CIniProfile* pIni = &m_context.Store();
    const auto read = [&](const char* pszKey) {
        return !pIni || pIni->GetInt(s_pszHandrangeMatrixExportDialogSection, pszKey, 1) != 0;
    };
    m_pWeights->SetValue(read(s_pszWeights));
    m_pEV->SetValue(read(s_pszEV));
    m_pOnlyMarked->SetValue(read(s_pszOnlyMarked));
    // SetValue sends no check box event, so the enabled states are brought up to date here.
    UpdateControls();
    return true;
}

void CHandrangeMatrixExportDialog::UpdateControls()
{
    // EV can be chosen only for a range that carries values. m_pRange is read here, so it has to
    // be set before the dialog is shown; a later change needs another call. Disabling leaves the
    // tick as it is, so the saved choice survives a range without values.
    m_pEV->Enable(m_pRange && m_pRange->m_bHasValues);
    FindWindow(IDOK)->Enable(m_pWeights->GetValue() || m_pEV->GetValue() || m_pOnlyMarked->GetValue());
}

void CHandrangeMatrixExportDialog::OnExport()
{
    if (!m_pRange)
        return;
    MatrixCsvOptions options;
    options.bWeights = m_pWeights->GetValue();
    options.bEV = m_pEV->GetValue();
    options.bOnlyMarked = m_pOnlyMarked->GetValue();
    // The number of decimals is taken from the application's settings at export time, not from a
    // control of this dialog.
    options.nDecimals = m_context.Settings().m_nDecimals;
    WriteExport(BuildMatrixCsv(*m_pRange, options), "Hand range matrix successfully written to file [%s]");
}
