// The heat map's filters and selected range, its table with sorting and CSV export, the options menu, the
// playability profile and the hand-back to the caller.
#include "analysis/HeatmapDialog.h"
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Clipboard.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RichEdit.h"
#include "controls/EditWithBackground.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangetools/PlayabilityEditDialog.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbase.h>
#include <wx/menu.h>

namespace {

const char* const kHeatmapDialogSelectionSection = "Heatmap";

const std::pair<int, const char*> s_aOptionKeys[] = {
    {ID_HM_SHOW_ALL_SINGULAR, "ShowAllSingularCombinations"},
    {ID_HM_CARDS_AS_TEXT, "ShowCardsAsText"},
    {ID_HM_COLORIZE_EQUITY, "ColorizeEquity"},
    {ID_HM_COLORIZE_PLAYABILITY, "ColorizeEquityPlayability"}};

} // namespace

HeatmapTableSource CHeatmapDialog::MakeTableSource() const
{
    HeatmapTableSource source;
    source.pModel = m_pModel.get();
    source.pHero = &m_rangeHero;
    source.pSelected = &m_rangeSelected;
    source.playability = m_calc.GetPlayability();
    source.nPlayers = m_nPlayers;
    source.pScale = &m_scale;
    source.nDecimals = m_context.Settings().m_nDecimals;
    source.bShowAllSingular = m_bShowAllSingular;
    return source;
}

void CHeatmapDialog::UpdateSelection()
{
    SelectFilteredCombos(*m_pModel, m_rangeHero, m_filter, m_rangeSelected);
    MarkSelectedCombos(*m_pModel, m_rangeSelected);
    m_table.BuildListRows(MakeTableSource());
    FillList();
    for (COwnerdrawedColoredButton* pCell : m_apCells) {
        pCell->m_dMinValue = m_filter.dEquityFrom;
        pCell->m_dMaxValue = m_filter.dEquityTo;
        pCell->Refresh();
    }
    SyncCells();

    wxString strText = ToWx(m_rangeSelected.GetText(0, m_context.Settings().m_nDecimals));
    strText.Replace(", ", ",");
    strText.Replace(",", ", ");
    m_pSelectedRange->Clear();
    AppendRichEditLabelledText(m_pSelectedRange, strText);
    strText.Replace(", ", ",");
    m_strResult = ToUtf8(strText);
    const CAppSettings& settings = m_context.Settings();
    // A run that could compute nothing says why in place of the counts.
    std::string strNothing = m_calc.GetNothingReason();
    // A window that hides every computed hand says so: the matrix and the table would look uncomputed.
    if (strNothing.empty())
        strNothing = FormatHeatmapHiddenLine(*m_pModel, m_filter, m_rangeSelected);
    m_pCounts->SetLabel(
        ToWx(!strNothing.empty()
                 ? strNothing
                 : FormatHeatmapCountsLine(m_rangeSelected, m_astrRanges, m_strBoard, m_strDead,
                                           settings.m_strRandom, settings.m_nDecimalsPercentages)));
    m_pCounts->Refresh();
    FitCountsLine();
    m_pTake->Enable(!m_strResult.empty());
}

void CHeatmapDialog::FillList()
{
    m_pList->Freeze();
    // The rows are refilled while a run goes on: the table stays where the user scrolled it.
    const int nTop = m_pList->GetTopItem();
    m_pList->DeleteAllItems();
    const std::vector<HeatmapListRow>& rows = m_table.GetListRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int nItem = m_pList->InsertItem(static_cast<int>(i), wxString());
        m_pList->SetItemData(nItem, static_cast<const HeatmapRow*>(&rows[i]));
    }
    m_pList->FitColumnsToTexts();
    m_pList->ScrollToTop(nTop);
    m_pList->Thaw();
    m_pList->Refresh();
}

CEditWithBackgroundSpin* CHeatmapDialog::Edit(int nId) const
{
    for (CEditWithBackgroundSpin* pEdit : m_apEdits)
        if (pEdit->GetId() == nId)
            return pEdit;
    return m_apEdits[0];
}

double& CHeatmapDialog::Bound(int nId)
{
    switch (nId) {
    case IDC_HM_EQUITY_TO:
        return m_filter.dEquityTo;
    case IDC_HM_BEST_FROM:
        return m_filter.dBestFrom;
    case IDC_HM_BEST_TO:
        return m_filter.dBestTo;
    default:
        return m_filter.dEquityFrom;
    }
}

int CHeatmapDialog::Partner(int nId) const
{
    switch (nId) {
    case IDC_HM_EQUITY_FROM:
        return IDC_HM_EQUITY_TO;
    case IDC_HM_EQUITY_TO:
        return IDC_HM_EQUITY_FROM;
    case IDC_HM_BEST_FROM:
        return IDC_HM_BEST_TO;
    default:
        return IDC_HM_BEST_FROM;
    }
}

CRangeSlider* CHeatmapDialog::SliderOf(int nId) const
{
    return nId == IDC_HM_EQUITY_FROM || nId == IDC_HM_EQUITY_TO ? m_pSliderEquity : m_pSliderBest;
}

void CHeatmapDialog::OnChangePercent(int nId)
{
    if (m_nEditGuard > 0)
        return;
    Edit(nId)->Refresh();
    Bound(nId) = ParseHeatmapBound(ToUtf8(Edit(nId)->GetValue()));
    UpdateSelection();
}

void CHeatmapDialog::OnKillFocusPercent(int nId)
{
    const double v = std::min(ParseHeatmapBound(ToUtf8(Edit(nId)->GetValue())), 100.0);
    Bound(nId) = v;
    Edit(nId)->ChangeValue(ToWx(FormatHeatmapBound(v)));
    const int nPartner = Partner(nId);
    const bool bFrom = nId == IDC_HM_EQUITY_FROM || nId == IDC_HM_BEST_FROM;
    const double dPartner = ParseHeatmapBound(ToUtf8(Edit(nPartner)->GetValue()));
    if (bFrom ? dPartner < v : dPartner > v)
        Edit(nPartner)->SetValue(ToWx(FormatHeatmapBound(v))); // its change handler takes the value
    const bool bEquity = SliderOf(nId) == m_pSliderEquity;
    SliderOf(nId)->SetRange(bEquity ? m_filter.dEquityFrom : m_filter.dBestFrom,
                            bEquity ? m_filter.dEquityTo : m_filter.dBestTo);
    // The capped bound is the one the lines quote and the cells show.
    UpdateSelection();
}

void CHeatmapDialog::OnSpinPercent(int nId, double dStep)
{
    const double v = std::clamp(ParseHeatmapBound(ToUtf8(Edit(nId)->GetValue())) + dStep, 0.0, 100.0);
    Bound(nId) = v;
    ++m_nEditGuard;
    Edit(nId)->ChangeValue(ToWx(FormatHeatmapBound(v)));
    const int nPartner = Partner(nId);
    const bool bFrom = nId == IDC_HM_EQUITY_FROM || nId == IDC_HM_BEST_FROM;
    double& dPartner = Bound(nPartner);
    dPartner = ParseHeatmapBound(ToUtf8(Edit(nPartner)->GetValue()));
    if (bFrom ? dPartner < v : dPartner > v) {
        dPartner = v;
        Edit(nPartner)->ChangeValue(ToWx(FormatHeatmapBound(v)));
    }
    --m_nEditGuard;
    const bool bEquity = SliderOf(nId) == m_pSliderEquity;
    SliderOf(nId)->SetRange(bEquity ? m_filter.dEquityFrom : m_filter.dBestFrom,
                            bEquity ? m_filter.dEquityTo : m_filter.dBestTo);
    UpdateSelection();
}

void CHeatmapDialog::OnRangeChanged(CMessageEvent& event)
{
    event.SetResult(0);
    double adValues[4];
    m_pSliderEquity->GetRange(adValues[0], adValues[1]);
    m_pSliderBest->GetRange(adValues[2], adValues[3]);
    ++m_nEditGuard;
    for (size_t i = 0; i < 4; ++i) {
        adValues[i] = TruncateToHalfPercent(adValues[i]);
        m_apEdits[i]->ChangeValue(ToWx(FormatHeatmapBound(adValues[i])));
        m_apEdits[i]->Refresh();
    }
    --m_nEditGuard;
    m_filter = {adValues[0], adValues[1], adValues[2], adValues[3]};
    UpdateSelection();
}

void CHeatmapDialog::OnColumnClick(wxListEvent& event)
{
    const int nColumn = event.GetColumn();
    m_table.OnColumnClick(nColumn);
    m_pList->ShowSortIndicator(nColumn, m_table.GetSortState().bAscending);
    m_pList->Refresh();
}

void CHeatmapDialog::OnOptions()
{
    wxMenu menu;
    menu.AppendCheckItem(ID_HM_SHOW_ALL_SINGULAR, "Show all singular &combinations")
        ->Check(m_bShowAllSingular);
    menu.AppendCheckItem(ID_HM_CARDS_AS_TEXT, "Show singular cards as &text")->Check(m_bCardsAsText);
    menu.AppendCheckItem(ID_HM_COLORIZE_EQUITY, "Colorize &equity column")->Check(m_bColorizeEquity);
    menu.AppendCheckItem(ID_HM_COLORIZE_PLAYABILITY, "Colorize &playability equity column")
        ->Check(m_bColorizePlayability);
    menu.AppendSeparator();
    menu.Append(ID_HM_COPY_SCREENSHOT, "C&opy screenshot from matrix to clipboard");
    menu.Append(ID_HM_SAVE_SCREENSHOT, "&Save screenshot from matrix to file");
    menu.Append(ID_HM_UPLOAD_SCREENSHOT, "&Upload screenshot from matrix and create permalink");
    PopupMenu(&menu);
}

void CHeatmapDialog::OnToggleOption(int nId)
{
    bool* pOption = nId == ID_HM_SHOW_ALL_SINGULAR ? &m_bShowAllSingular
                    : nId == ID_HM_CARDS_AS_TEXT   ? &m_bCardsAsText
                    : nId == ID_HM_COLORIZE_EQUITY ? &m_bColorizeEquity
                                                   : &m_bColorizePlayability;
    *pOption = !*pOption;
    for (const auto& [nOption, pszKey] : s_aOptionKeys)
        if (nOption == nId)
            m_context.Store().WriteInt(kHeatmapDialogSelectionSection, pszKey, *pOption ? 1 : 0);
    m_pList->m_bCardsAsText = m_bCardsAsText;
    m_pList->m_bColorizeEquity = m_bColorizeEquity;
    m_pList->m_bColorizePlayabilityEquity = m_bColorizePlayability;
    if (nId == ID_HM_SHOW_ALL_SINGULAR) {
        m_table.BuildListRows(MakeTableSource());
        m_table.SortRows(0);
        FillList();
        m_pList->ShowSortIndicator(-1);
    }
    m_pList->Refresh();
}

void CHeatmapDialog::OnSaveCsvButton()
{
    CIniProfile& ini = m_context.Store();
    const std::string strFolder = ini.Read(Setting::DirectoryHeatmapExport);
    wxFileDialog dialog(this, "Save", ToWx(strFolder),
                        ToWx(GetDefaultHeatmapExportName(m_astrRanges, m_strBoard)) + ".csv",
                        "CSV files (*.csv)|*.csv", wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString strPath = dialog.GetPath();
    if (wxFileName(strPath).GetExt().empty())
        strPath += ".csv";
    ini.Write(Setting::DirectoryHeatmapExport, ToUtf8(wxFileName(strPath).GetPath()));
    if (wxFileName::Exists(strPath) &&
        ShowMessageBoxText(this, "This CSV file [" + EscapeHtmlText(strPath) + "] already exist, overwrite?",
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (SaveCsv(ToUtf8(strPath)))
        ShowMessageBoxText(this, "The table was saved to [" + EscapeHtmlText(strPath) + "].",
                           MB_OK | MB_ICONINFORMATION);
}

bool CHeatmapDialog::SaveCsv(const std::string& strPath)
{
    if (WriteFileAtomic(strPath, m_table.FormatCsv()))
        return true;
    ReportSaveFailure(strPath);
    return false;
}

void CHeatmapDialog::OnUsePlayability()
{
    m_bUsePlayability = m_pUsePlayability->GetValue();
    m_context.Store().WriteInt(kHeatmapDialogSelectionSection, "UsePlayability", m_bUsePlayability ? 1 : 0);
    m_pPlayability->Enable(m_bUsePlayability);
    m_pEditPlayability->Enable(m_bUsePlayability);
    UpdatePlayabilityResults();
}

void CHeatmapDialog::OnPlayabilityChanged()
{
    m_nPlayability = m_pPlayability->GetSelection();
    UpdatePlayabilityResults();
}

void CHeatmapDialog::OnEditPlayability()
{
    CPlayabilityEditDialog dialog(this, m_context, m_nPlayability);
    dialog.DoModal();
    FillPlayabilityCombo();
    UpdatePlayabilityResults();
}

void CHeatmapDialog::UpdatePlayabilityResults()
{
    const HeatmapPlayability playability =
        MakeHeatmapPlayability(m_context.Shared().m_pPlayabilities.get(), m_nPlayability, m_bUsePlayability);
    m_calc.SetPlayability(playability);
    // A run writes with the profile from now on; what it wrote before follows it too, or the next copy of
    // the run would bring the old profile back.
    if (m_calc.IsBusy())
        m_pRunModel->ApplyPlayability(playability);
    m_table.UpdatePlayabilityResults(MakeTableSource(), *m_pModel);
    SyncCells();
    for (COwnerdrawedColoredButton* pCell : m_apCells)
        pCell->Refresh();
    m_pList->Refresh();
}

void CHeatmapDialog::OnTake()
{
    if (m_bTakeToRangeDialog) {
        EndWith(IDOK);
        return;
    }
    // The right 14 pixels of the button open the positions menu.
    const wxPoint point = m_pTake->ScreenToClient(wxGetMousePosition());
    if (point.x >= m_pTake->GetClientSize().x - 14 && point.x < m_pTake->GetClientSize().x) {
        wxMenu menu;
        for (int nRow = 0; nRow < 10; ++nRow)
            if (IsPositionShown(nRow))
                menu.Append(ID_HM_TAKE_POSITION + nRow, GetPositionCaption(nRow))
                    ->Enable(IsPositionEnabled(nRow));
        const wxRect rc = m_pTake->GetRect();
        PopupMenu(&menu, rc.GetRight() - 14, rc.GetBottom());
        return;
    }
    EndWith(IDOK);
}

bool CHeatmapDialog::IsPositionShown(int nRow) const
{
    return nRow >= 0 && nRow < 10 && (m_context.Settings().m_nOnlyShorthanded == 0 || nRow >= 4);
}

bool CHeatmapDialog::IsPositionEnabled(int nRow) const
{
    return IsPositionShown(nRow) && (m_astrRowRanges[size_t(nRow)].empty() || nRow == m_nPosition);
}

wxString CHeatmapDialog::GetPositionCaption(int nRow) const
{
    if (nRow < 0 || nRow >= 10)
        return wxString();
    wxString strCaption = ToWx(GetPositionName(nRow) + ": " + m_astrRowRanges[size_t(nRow)]);
    if (strCaption.length() > 50)
        strCaption = strCaption.Left(50) + "...";
    strCaption.Replace("&", "&&");
    return strCaption;
}

void CHeatmapDialog::TakeToPosition(int nRow)
{
    if (!IsPositionEnabled(nRow))
        return;
    m_nTakeRow = nRow;
    EndWith(IDOK);
}

void CHeatmapDialog::OnSelectedRangeMenu(CMessageEvent& event)
{
    event.SetResult(1);
    const wxString strText = m_pSelectedRange->GetValue();
    wxMenu menu;
    menu.Append(ID_HM_COPY, "&Copy")->Enable(!strText.empty());
    menu.Append(ID_HM_COPY_WITH_WEIGHTS, "Copy with &weights in square brackets")
        ->Enable(strText.Contains(":"));
    PopupMenu(&menu);
}

void CHeatmapDialog::OnCopy(bool bWithWeights)
{
    const std::string strText = ToUtf8(m_pSelectedRange->GetValue());
    if (!TrySetClipboardText(
            bWithWeights ? WeightedHandsToBracketText(strText, m_context.Settings().m_nDecimalsPercentages)
                         : strText))
        ShowMessageBoxText(this, "The clipboard could not take the range.", MB_OK | MB_ICONEXCLAMATION);
}
