// The main dialog's player rows: the controls, their places and states, the typing rules of the range
// fields, the rows' lists, the grouped and stored ranges and the equity fields.
#include "app/MainPlayerRows.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainDialogControls.h"
#include "app/MainPreflopMenu.h"
#include "app/model/RowEntryRules.h"
#include "common/CardText.h"
#include "common/Clipboard.h"
#include "common/StringIds.h"
#include "controls/AllHandsKeyword.h"
#include "controls/CommandIds.h"
#include "controls/ControlTextWidths.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/PPToolTip.h"
#include "controls/SpezialComboBox.h"
#include "controls/model/EditFieldRules.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/PastedRangeFormats.h"
#include "rangetools/model/RangePartList.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/statbmp.h>
#include <wx/tooltip.h>

#include <algorithm>

namespace {
// Pixels of the template arrangement.
constexpr int kRangeFieldWidth = 230;
// The equity field's width in the template, handed to the text measurement in ComputeColumns,
// where the field can become wider.
constexpr int kEquityWidth = 66;

// Gives the row of a control from its id, or -1 for an id outside the block. It relies on each
// kind of control having kPlayerRows consecutive ids: nFirstId + 3 is row 3, nFirstId +
// kPlayerRows is no row.
int RowOf(int nId, int nFirstId)
{
    return nId >= nFirstId && nId < nFirstId + kPlayerRows ? nId - nFirstId : -1;
}

// The guard of the public methods below: with a row out of range they do nothing or return an
// empty value, so callers may pass the -1 of a failed search.
bool IsRow(int nRow)
{
    return nRow >= 0 && nRow < kPlayerRows;
}

// The getters that return a reference need an object that lives on when the row is invalid; a
// local empty text would be gone on return.
const wxString& NoText()
{
    static const wxString s_strEmpty;
    return s_strEmpty;
}
} // namespace

// The template's columns, left to right, and the heading line above the rows.
struct CMainPlayerRows::Columns
{
    Metrics metrics;
    // Width of the widest position label, so the columns after it line up in all rows.
    int nLabelWidth;
    // Left edges and widths without extra width. Place adds the extra to the columns right of the
    // range field, so these values stay independent of the dialog's current size.
    int xLabel, xActive, xButtons, xStored, wStored, xRange, xRecent, wRecent, xTools, xFolded, xEquity,
        wEquity;
    int yHeading, yRows;
    // Includes the margins on both sides.
    int nWidth;
};

// Keeps a reference to the dialog and creates nothing. CreateControls has to run before the
// methods that use the controls.
CMainPlayerRows::CMainPlayerRows(CBrantelDlg& dlg) : m_dlg(dlg) {}

// Creates the headings and then the rows. The dialog is the parent of the controls and destroys
// them, so the pointers kept here own nothing.
void CMainPlayerRows::CreateControls()
{
    wxWindow* const pParent = &m_dlg;
    m_labelHandRange =
        new COwnerdrawedBoldText(pParent, GetWindowContext().Drawing(), IDC_HEADING_RANGE, "Hand range");
    m_labelEquity =
        new COwnerdrawedBoldText(pParent, GetWindowContext().Drawing(), IDC_HEADING_EQUITY, "Equity");
    m_labelEquity->m_bCenter = true;
    // Its plain tip is for the time until AddTooltipTools replaces it with one of the dialog's
    // own.
    m_picFoldHeader = new wxStaticBitmap(pParent, IDC_FOLD_HEADER, MainDialogBitmap(IDB_FOLD_HEADER));
    m_picFoldHeader->SetToolTip(
        "Folded ranges: a ticked box takes the row's range into a Monte Carlo "
        "evaluation as a player who has folded (its cards are dealt, it cannot win).");
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        CreateRow(nRow);
}

// Creates one row's controls from left to right. Keyboard order follows creation order in
// wxWidgets, so moving a control here also changes where Tab goes.
void CMainPlayerRows::CreateRow(int nRow)
{
    wxWindow* const pParent = &m_dlg;
    const size_t r = static_cast<size_t>(nRow);
    // Adds the row to the first id of the button's block; RowOf undoes this for handlers that get
    // only an id.
    const auto button = [pParent, nRow](int nFirstId, int nBitmap, int nText, const char* pszFallback) {
        return CreateMainDialogBitmapButton(pParent, nFirstId + nRow, nBitmap,
                                            MainDialogText(nText, pszFallback));
    };
    m_labelPosition[r] = new COwnerdrawedBoldText(pParent, GetWindowContext().Drawing(),
                                                  IDC_POSITION_LABEL + nRow, ToWx(GetPositionName(nRow)));
    m_checkActive[r] = new wxCheckBox(pParent, IDC_ACTIVE + nRow, wxString());
    // SetValue on a check box sends no event, so no handler runs for this start value.
    m_checkActive[r]->SetValue(true);
    m_btnRangeSelect[r] =
        button(IDC_RANGE_SELECT, IDB_RANGE_SELECT, IDS_RANGE_SELECT, "Hand range selection");
    m_btnCardSelect[r] = button(IDC_CARD_SELECT, IDB_CARD_SELECT, IDS_CARD_SELECT, "Card selection");
    m_btnRandom[r] = button(IDC_RANDOM, IDB_RANDOM, IDS_RANDOM, "Random");
    m_btnClear[r] = button(IDC_CLEAR, IDB_CLEAR, IDS_CLEAR, "Clear");
    m_btnPreflopAction[r] =
        button(IDC_PREFLOP_ACTION, IDB_PREFLOP_ACTION, IDS_PREFLOP_ACTION, "Select preflop action");
    m_comboStoredRanges[r] = new COwnerdrawedCombobox(pParent, IDC_STORED_RANGES + nRow);
    m_comboStoredRanges[r]->m_bCopyCursor = true;
    m_comboStoredRanges[r]->m_bGroupItems = true;
    m_editRange[r] = new CInputWithBackground(pParent, IDC_RANGE + nRow);
    // A function instead of a stored value: the field asks for the ranking choice when it needs it
    // and so follows a change of the setting.
    m_editRange[r]->m_getRankingChoice = [] { return GetWindowContext().Shared().GetRankingChoice(); };
    // ReadInput passes this kind on when it checks the text, so it decides what counts as valid in
    // the field.
    m_editRange[r]->m_nInputKind = INPUT_KIND_RANGE;
    m_comboRecentInput[r] = new CSpezialComboBox(pParent, IDC_RECENT_INPUT + nRow, wxString(),
                                                 wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    m_comboRecentInput[r]->m_bCopyCursor = true;
    // The list shares the field's function, so both read texts under the same hand ranking.
    m_comboRecentInput[r]->m_getRankingChoice = m_editRange[r]->m_getRankingChoice;
    m_btnHandStrength[r] =
        button(IDC_HAND_STRENGTH, IDB_HAND_STRENGTH, IDS_HAND_STRENGTH, "Hand strength distribution");
    m_btnRangeCalculator[r] =
        button(IDC_RANGE_CALCULATOR, IDB_RANGE_CALCULATOR, IDS_RANGE_CALCULATOR, "Hand range calculator");
    m_btnEquityGraph[r] = button(IDC_EQUITY_GRAPH, IDB_EQUITY_GRAPH, IDS_EQUITY_GRAPH, "Equity graph");
    m_btnHeatmap[r] = button(IDC_HEATMAP, IDB_HEATMAP, IDS_HEATMAP, "Heatmap");
    m_btnScenarioAnalyser[r] =
        button(IDC_SCENARIO_ANALYSER, IDB_SCENARIO_ANALYSER, IDS_SCENARIO_ANALYSER, "Scenario analyser");
    m_checkFolded[r] = new wxCheckBox(pParent, IDC_FOLDED + nRow, wxString());
    // Read-only for the user; the text is written by ClearEquities, EmptyEquitiesNow,
    // EmptyHiddenRow and ShowEquity.
    m_editEquity[r] = new CEditWithBackground(pParent, IDC_EQUITY + nRow, wxString(), wxDefaultPosition,
                                              wxDefaultSize, wxTE_READONLY | wxTE_CENTRE);
}

CMainPlayerRows::Metrics CMainPlayerRows::Measure() const
{
    // Heights come from the controls themselves, so every row is as tall as its tallest control. The two
    // row lists show only their drop buttons, square and as tall as the range field.
    Metrics metrics{};
    // Row 0 stands for the others, since the rows are created alike. The controls must therefore
    // exist before anything is measured.
    metrics.nEditHeight = GetEntryHeightForText(*m_editRange[0], 0);
    metrics.szButton = m_btnRangeSelect[0]->GetBestSize();
    metrics.szCheck = m_checkActive[0]->GetBestSize();
    metrics.nLabelHeight = m_labelPosition[0]->GetBestSize().y;
    // The distance from one row to the next: the tallest control plus a gap. Heights of 24, 22, 17
    // and 16 with a gap of 4 would give 28.
    metrics.nPitch =
        std::max({metrics.nEditHeight, metrics.szButton.y, metrics.szCheck.y, metrics.nLabelHeight}) +
        kMainDialogGap;
    return metrics;
}

// Works out the arrangement from the controls' present sizes. Nothing is cached, so a change of
// font or label is taken in with the next call.
CMainPlayerRows::Columns CMainPlayerRows::ComputeColumns() const
{
    Columns c{};
    c.metrics = Measure();
    c.nLabelWidth = 0;
    for (COwnerdrawedBoldText* pLabel : m_labelPosition)
        c.nLabelWidth = std::max(c.nLabelWidth, pLabel->GetBestSize().x);
    const int bw = c.metrics.szButton.x;
    const int nCheck = c.metrics.szCheck.x;
    // The two lists are as wide as the range field is high, which makes their drop buttons square.
    c.wStored = c.metrics.nEditHeight;
    c.wRecent = c.metrics.nEditHeight;
    c.yHeading = kMainDialogMargin;
    c.yRows = c.yHeading + c.metrics.nLabelHeight + kMainDialogGap;

    // x moves from left to right: each column stores the current x and then adds its width and
    // gap. A new column has to be added at its place in this sequence, or the ones after it
    // overlap it.
    int x = kMainDialogMargin;
    c.xLabel = x;
    x += c.nLabelWidth + kMainDialogGap;
    c.xActive = x;
    x += nCheck + kMainDialogGap;
    c.xButtons = x;
    // Five buttons, each followed by 1 pixel: with a width of 22 this is 5 * 23 = 115 pixels plus
    // the gap. Place steps by the same bw + 1, so both must change together.
    x += 5 * (bw + 1) + kMainDialogGap;
    c.xStored = x;
    // No gap is added here or after the range field, so the stored list, the field and the recent
    // list stand together as one unit.
    x += c.wStored;
    c.xRange = x;
    x += kRangeFieldWidth;
    c.xRecent = x;
    x += c.wRecent + kMainDialogGap;
    c.xTools = x;
    // Room for the five tool buttons, counted like the five on the left.
    x += 5 * (bw + 1) + kMainDialogGap;
    c.xFolded = x;
    x += nCheck + kMainDialogGap;
    c.xEquity = x;
    // Wider with larger text: the heading and the widest equity stay whole.
    c.wEquity = std::max(GetEntryWidthForText(*m_editEquity[0], "100.00%", kEquityWidth),
                         m_labelEquity->GetBestSize().x);
    c.nWidth = x + c.wEquity + kMainDialogMargin;
    return c;
}

// The width with no extra. Whatever the dialog has beyond it is what Place expects as nExtra.
int CMainPlayerRows::GetTemplateWidth() const
{
    return ComputeColumns().nWidth;
}

// The line below the last row. The pitch contains a gap, so one gap is already included: rows from
// 30 with 10 rows of 28 end at 310.
int CMainPlayerRows::GetBottom() const
{
    const Columns c = ComputeColumns();
    return c.yRows + kPlayerRows * c.metrics.nPitch;
}

// Puts the controls in place for a dialog nExtra pixels wider than the template. The range field
// takes the whole extra and the columns right of it move by it: with 100 the field is 330 wide and
// the equity column starts 100 further right.
void CMainPlayerRows::Place(int nExtra)
{
    const Columns c = ComputeColumns();
    const Metrics& m = c.metrics;
    const int bw = m.szButton.x;
    const int hLabel = m.nLabelHeight;
    const int nPitch = m.nPitch;
    const int dx = nExtra;

    // Headings.
    PlaceCentred(m_labelHandRange, c.xRange, c.yHeading, hLabel, kRangeFieldWidth + nExtra, hLabel);
    // The picture is at most 16 pixels high, also when larger text makes the heading line higher.
    PlaceCentred(m_picFoldHeader, c.xFolded + dx, c.yHeading, hLabel, m.szCheck.x, std::min(hLabel, 16));
    PlaceCentred(m_labelEquity, c.xEquity + dx, c.yHeading, hLabel, c.wEquity, hLabel);

    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        // The full pitch is passed as the height to centre in, so controls of different heights
        // share one middle line.
        const int y = c.yRows + nRow * nPitch;
        PlaceCentred(m_labelPosition[r], c.xLabel, y, nPitch, c.nLabelWidth, hLabel);
        PlaceCentred(m_checkActive[r], c.xActive, y, nPitch, m.szCheck.x, m.szCheck.y);
        wxWindow* aLeftButtons[] = {m_btnRangeSelect[r], m_btnCardSelect[r], m_btnRandom[r], m_btnClear[r],
                                    m_btnPreflopAction[r]};
        int bxRow = c.xButtons;
        for (wxWindow* pButton : aLeftButtons) {
            PlaceCentred(pButton, bxRow, y, nPitch, bw, m.szButton.y);
            bxRow += bw + 1;
        }
        PlaceCentred(m_comboStoredRanges[r], c.xStored, y, nPitch, c.wStored, m.nEditHeight);
        PlaceCentred(m_editRange[r], c.xRange, y, nPitch, kRangeFieldWidth + nExtra, m.nEditHeight);
        PlaceCentred(m_comboRecentInput[r], c.xRecent + dx, y, nPitch, c.wRecent, m.nEditHeight);
        // Must follow the placing, as it reads the new sizes. The button is given the control's
        // whole area, which leaves no text part visible. The casts give the two list classes a
        // common type for the loop.
        for (wxComboCtrl* pList : {static_cast<wxComboCtrl*>(m_comboStoredRanges[r]),
                                   static_cast<wxComboCtrl*>(m_comboRecentInput[r])})
            pList->SetButtonPosition(pList->GetSize().x, pList->GetSize().y, wxRIGHT, 0);
        wxWindow* aTools[] = {m_btnHandStrength[r], m_btnRangeCalculator[r], m_btnEquityGraph[r],
                              m_btnHeatmap[r], m_btnScenarioAnalyser[r]};
        int txRow = c.xTools + dx;
        for (wxWindow* pButton : aTools) {
            PlaceCentred(pButton, txRow, y, nPitch, bw, m.szButton.y);
            txRow += bw + 1;
        }
        PlaceCentred(m_checkFolded[r], c.xFolded + dx, y, nPitch, m.szCheck.x, m.szCheck.y);
        PlaceCentred(m_editEquity[r], c.xEquity + dx, y, nPitch, c.wEquity, m.nEditHeight);
    }
}

// Tells the layout what Place does with extra width: the range field and its heading stretch, the
// columns to their right move. Controls left of the field are not listed because they keep their
// place. The two methods must agree, or controls jump on resizing.
std::vector<std::pair<wxWindow*, LayoutAnchor>> CMainPlayerRows::GetAnchoredControls() const
{
    std::vector<std::pair<wxWindow*, LayoutAnchor>> aControls;
    aControls.emplace_back(m_labelEquity, LayoutAnchor::Right);
    for (size_t r = 0; r < size_t(kPlayerRows); ++r) {
        for (wxWindow* pWindow : std::initializer_list<wxWindow*>{
                 m_btnHandStrength[r], m_btnRangeCalculator[r], m_btnEquityGraph[r], m_btnHeatmap[r],
                 m_btnScenarioAnalyser[r], m_editEquity[r], m_checkFolded[r]})
            aControls.emplace_back(pWindow, LayoutAnchor::Right);
        aControls.emplace_back(m_editRange[r], LayoutAnchor::Stretch);
        // The list starts at the right edge of the stretching field, so it has to follow that
        // edge.
        aControls.emplace_back(m_comboRecentInput[r], LayoutAnchor::RightChained);
    }
    aControls.emplace_back(m_picFoldHeader, LayoutAnchor::Right);
    aControls.emplace_back(m_labelHandRange, LayoutAnchor::Stretch);
    return aControls;
}

// Sets where the two lists open. It reads the controls' positions, so it has to run again after
// they have been moved.
void CMainPlayerRows::PlaceListDropDowns()
{
    for (size_t r = 0; r < size_t(kPlayerRows); ++r) {
        // The recent inputs open under the range field, across it and the list's own button.
        CSpezialComboBox* pRecent = m_comboRecentInput[r];
        // The distance between the left edges of field and list: with the field at 300 and the
        // list at 530 this is 230.
        pRecent->SetListUnder(pRecent->GetPosition().x - m_editRange[r]->GetPosition().x);
        // The stored ranges open from the list's left edge across to the folded column.
        COwnerdrawedCombobox* pStored = m_comboStoredRanges[r];
        // The popup reaches the folded box's right edge. With the list at 276 and a box of width
        // 17 at 800, GetRight is 816 and the width 816 + 1 - 276 = 541; it is not made narrower
        // than the list itself.
        const wxRect rcStored = pStored->GetRect();
        pStored->SetPopupMinWidth(
            std::max(rcStored.width, m_checkFolded[r]->GetRect().GetRight() + 1 - rcStored.x));
    }
}

// The 17 controls of a row, or nothing for an invalid row. A control added in CreateRow must be
// added here too, or ShowRow leaves it standing when the row is hidden.
std::vector<wxWindow*> CMainPlayerRows::GetRowControls(int nRow) const
{
    if (!IsRow(nRow))
        return {};
    const size_t r = static_cast<size_t>(nRow);
    return {m_labelPosition[r],  m_checkActive[r],      m_btnRangeSelect[r],      m_btnCardSelect[r],
            m_btnRandom[r],      m_btnClear[r],         m_btnPreflopAction[r],    m_comboStoredRanges[r],
            m_editRange[r],      m_comboRecentInput[r], m_btnHandStrength[r],     m_btnRangeCalculator[r],
            m_btnEquityGraph[r], m_btnHeatmap[r],       m_btnScenarioAnalyser[r], m_checkFolded[r],
            m_editEquity[r]};
}

// Changes visibility only; the row's text, ticks and lists stay. EmptyHiddenRow clears a row's
// contents.
void CMainPlayerRows::ShowRow(int nRow, bool bShow)
{
    for (wxWindow* pWindow : GetRowControls(nRow))
        pWindow->Show(bShow);
}

void CMainPlayerRows::NameShorthandedRows()
{
    // Rows count from 0, so these are the fifth and sixth rows. Only the visible labels change.
    m_labelPosition[4]->SetLabel("MP2");
    m_labelPosition[5]->SetLabel("MP3");
}

void CMainPlayerRows::NameControlsForReaders()
{
    // Ten rows of alike controls: each name says its row ("MP2 hand range"); picture buttons say what
    // their tip says.
    const auto tip = [](wxWindow* pWindow) {
        // A control without a tip gives an empty text, which leaves its name as the row's name and
        // a space.
        return pWindow->GetToolTip() ? pWindow->GetToolTip()->GetTip() : wxString();
    };
    for (size_t r = 0; r < kPlayerRows; ++r) {
        // The names are built from the tips and position names as they are now, so this has to run
        // after CreateControls has set the tips.
        const wxString strRow = ToWx(GetPositionName(static_cast<int>(r)));
        SetAccessibleName(m_checkActive[r], strRow + " active");
        wxWindow* const apButtons[] = {m_btnRangeSelect[r],     m_btnCardSelect[r],    m_btnRandom[r],
                                       m_btnClear[r],           m_btnPreflopAction[r], m_btnHandStrength[r],
                                       m_btnRangeCalculator[r], m_btnEquityGraph[r],   m_btnHeatmap[r],
                                       m_btnScenarioAnalyser[r]};
        for (wxWindow* pButton : apButtons)
            SetAccessibleName(pButton, strRow + " " + tip(pButton));
        SetAccessibleName(m_comboStoredRanges[r], strRow + " stored ranges");
        SetAccessibleName(m_editRange[r], strRow + " hand range");
        SetAccessibleName(m_comboRecentInput[r], strRow + " recent input");
        SetAccessibleName(m_checkFolded[r], strRow + " folded");
        SetAccessibleName(m_editEquity[r], strRow + " equity");
    }
}

// Hands the fields and the fold heading over to the dialog's own tips.
void CMainPlayerRows::AddTooltipTools(CPPToolTip& tooltip, const wxString& strFoldedTip)
{
    for (CInputWithBackground* pField : m_editRange)
        tooltip.AddTool(pField);
    // The plain tip goes first; otherwise two tips would appear over the same picture.
    m_picFoldHeader->UnsetToolTip();
    tooltip.AddTool(m_picFoldHeader, strFoldedTip);
}

// Connects the controls to this class and has to follow CreateControls. It should run once, since
// another Bind of the same handler would make it run twice for one event.
void CMainPlayerRows::BindHandlers()
{
    for (CInputWithBackground* pField : m_editRange) {
        pField->Bind(wxEVT_TEXT, &CMainPlayerRows::OnRangeText, this);
        pField->Bind(wxEVT_KILL_FOCUS, &CMainPlayerRows::OnRangeKillFocus, this);
    }
    for (size_t r = 0; r < size_t(kPlayerRows); ++r) {
        // Both lists share one handler, which tells them apart by their ids.
        m_comboRecentInput[r]->Bind(wxEVT_COMBOBOX, &CMainPlayerRows::OnListSelect, this);
        m_comboStoredRanges[r]->Bind(wxEVT_COMBOBOX, &CMainPlayerRows::OnListSelect, this);
        // The box's own handler greys the row first; the click then reaches the dialog's refresh.
        m_checkActive[r]->Bind(wxEVT_CHECKBOX, &CMainPlayerRows::OnActiveBox, this);
    }
}

// The range fields.

CInputWithBackground* CMainPlayerRows::GetRangeField(int nRow) const
{
    return IsRow(nRow) ? m_editRange[static_cast<size_t>(nRow)] : nullptr;
}

// Compares pointers, not ids, so other windows, null included, give -1.
int CMainPlayerRows::FindRangeRow(const wxWindow* pWindow) const
{
    for (int nRow = 0; pWindow && nRow < kPlayerRows; ++nRow)
        if (m_editRange[static_cast<size_t>(nRow)] == pWindow)
            return nRow;
    return -1;
}

wxString CMainPlayerRows::GetText(int nRow) const
{
    return IsRow(nRow) ? m_editRange[static_cast<size_t>(nRow)]->GetValue() : wxString();
}

// Sets a row's text from the program. SetValue notifies, so OnRangeText still updates the active
// box, the colours and the dialog, but the flag keeps it from applying the typing help. Returns
// whether the text is different from before.
bool CMainPlayerRows::SetText(int nRow, const wxString& strText)
{
    if (!IsRow(nRow))
        return false;
    CInputWithBackground* pField = m_editRange[static_cast<size_t>(nRow)];
    const wxString strOld = pField->GetValue();
    // The notification arrives inside SetValue, so the flag needs to be up for that call only. If
    // it stayed up, later typing would be taken for a program write.
    m_bProgramWrite = true;
    pField->SetValue(strText);
    m_bProgramWrite = false;
    return strText != strOld;
}

// Empties field, grouped range and stored range. ChangeValue sends no notification, so the active
// box and the dialog are not touched, and the colours have to be updated here.
void CMainPlayerRows::EmptyRow(int nRow)
{
    if (!IsRow(nRow))
        return;
    ResetGroupedRange(nRow);
    m_strStoredRange[static_cast<size_t>(nRow)].clear();
    m_editRange[static_cast<size_t>(nRow)]->ChangeValue(wxString());
    m_editRange[static_cast<size_t>(nRow)]->UpdateColors();
}

// Differs from EmptyRow in that the equity is emptied too, while the stored range is kept and no
// colours are updated.
void CMainPlayerRows::EmptyHiddenRow(int nRow)
{
    if (!IsRow(nRow))
        return;
    ResetGroupedRange(nRow);
    m_editRange[static_cast<size_t>(nRow)]->ChangeValue(wxString());
    m_editEquity[static_cast<size_t>(nRow)]->ChangeValue(wxString());
}

// OnRangeText compares each user edit with the text before it to recognise pasting; after this
// call the comparison starts from an empty text.
void CMainPlayerRows::ForgetLastTexts()
{
    m_strLastText.fill(wxString());
}

// Rewrites the text being typed (no change notification), caret at the end.
void CMainPlayerRows::WriteRangeField(int nRow, const wxString& strText)
{
    CInputWithBackground* pField = m_editRange[static_cast<size_t>(nRow)];
    m_bProgramWrite = true;
    pField->ChangeValue(strText);
    m_bProgramWrite = false;
    // ChangeValue does not keep the caret at the end, and the user is still typing; without this
    // the next key would go in at the wrong place.
    pField->SetInsertionPointEnd();
    // Scrolls a text longer than the field so that its end, with the caret, is visible.
    pField->ShowPosition(pField->GetLastPosition());
}

// Runs for user edits and for SetText. A user edit is first corrected by CheckRangeField; then the
// final text is remembered, the active box and colours follow, and the dialog is told last, when
// the row is consistent.
void CMainPlayerRows::OnRangeText(wxCommandEvent& event)
{
    event.Skip();
    const int nRow = FindRangeRow(dynamic_cast<wxWindow*>(event.GetEventObject()));
    if (nRow < 0)
        return;
    const size_t r = static_cast<size_t>(nRow);
    // Read once at the start and passed on to the dialog, because CheckRangeField can raise and
    // lower the flag through WriteRangeField.
    const bool bUserEdit = !m_bProgramWrite;
    if (bUserEdit)
        CheckRangeField(nRow);
    // The change itself.
    const wxString strText = m_editRange[r]->GetValue();
    // Stored after CheckRangeField, which needs the previous text, and taken from the field, which
    // that check may have rewritten.
    m_strLastText[r] = strText;
    if (IsSnakeWord(nRow, ToUtf8(strText))) {
        if (wxWindow* pMain = GetMainWindow()) {
            // Posted to the main window, so the command runs after this text change has been dealt
            // with.
            wxCommandEvent command(wxEVT_MENU, ID_SNAKE);
            wxPostEvent(pMain, command);
        }
    }
    // The active box follows the text, and its handlers run as after a click.
    if (m_checkActive[r]->GetValue() != !strText.empty()) {
        // SetValue sends no event, so the click is made by hand below. Because of the comparison
        // above this happens only when the text becomes empty or stops being so.
        m_checkActive[r]->SetValue(!strText.empty());
        wxCommandEvent click(wxEVT_CHECKBOX, m_checkActive[r]->GetId());
        // The integer is the state that handlers read through IsChecked, and the id leads
        // OnActiveBox to the row.
        click.SetInt(strText.empty() ? 0 : 1);
        click.SetEventObject(m_checkActive[r]);
        // Handled at once, not posted: the grey state is set before the colours are updated below.
        m_checkActive[r]->ProcessWindowEvent(click);
    }
    m_editRange[r]->UpdateColors();
    // The first row the user gives a text becomes the raiser, as long as none is set (-1). Program
    // writes do not choose one.
    if (!m_bProgramWrite && !strText.empty() && m_dlg.PreflopMenu().Roles().m_nRaiserRow == -1)
        m_dlg.PreflopMenu().Roles().m_nRaiserRow = nRow;
    m_dlg.OnRangeFieldChanged(nRow, bUserEdit);
}

// Typing help of a range field, before the change is taken: the shortcut keys, pasted notations, cards
// used elsewhere and the roles of an emptied row.
void CMainPlayerRows::CheckRangeField(int nRow)
{
    const size_t r = static_cast<size_t>(nRow);
    CInputWithBackground* pField = m_editRange[r];
    // An empty result means the text is no shortcut. Otherwise the replacement is final and the
    // paste and card checks are left out.
    const std::string strShortcut = GetTypedShortcut(ToUtf8(pField->GetValue()));
    if (!strShortcut.empty()) {
        // The grouped range belonged to the former text and would no longer match the replacement.
        ResetGroupedRange(nRow);
        WriteRangeField(nRow, ToWx(strShortcut));
        return;
    }
    wxString strText = pField->GetValue();
    // The text before this edit is still in m_strLastText, which is what makes a paste
    // recognisable.
    if (LooksPasted(ToUtf8(strText), ToUtf8(m_strLastText[r]))) {
        const std::string strSource = ChoosePastedText(ToUtf8(strText), GetClipboardText());
        if (!strSource.empty()) {
            const PastedRangeText pasted = ConvertPastedRangeText(
                strSource, false, FormatOptionsOf(GetBrantelApp()->WindowContext().Settings()),
                GetBrantelApp()->WindowContext().Shared().GetRankingChoice());
            // Only a text that the conversion changed is written and ends the check; one that is
            // already in the program's notation goes on to the card check below.
            if (pasted.strText != strSource) {
                // Pasted text without a stored range leaves the row's earlier one as it is.
                if (!pasted.strStoredRange.empty())
                    m_strStoredRange[r] = ToWx(pasted.strStoredRange);
                WriteRangeField(nRow, ToWx(pasted.strText));
                return;
            }
        }
    }
    // An emptied row gives up its preflop roles, so another row can take them.
    if (strText.empty()) {
        m_dlg.PreflopMenu().Roles().GiveUp(nRow);
        return;
    }
    std::string strGuarded;
    // The row itself is passed along so that its own cards are not counted as used elsewhere.
    const std::string strKnown = GetKnownCardsText(m_dlg.CollectKnownCards(KNOWN_ALL, nRow));
    // strGuarded is used only when the function reports true; otherwise the typed text stays.
    if (GuardRowHandText(ToUtf8(strText), strKnown, strGuarded))
        WriteRangeField(nRow, ToWx(strGuarded));
}

// Tidies the text when the field is left: a shortcut is expanded, a readable range is put in its
// normal form, anything else stays. It also remembers the row as the one last acted on.
void CMainPlayerRows::OnRangeKillFocus(wxFocusEvent& event)
{
    // The native control needs the focus event as well, so it is passed on in every case.
    event.Skip();
    auto* pField = dynamic_cast<CInputWithBackground*>(event.GetEventObject());
    // An event from another object gives a null pField and thus row -1. The row is tested first
    // below, so the null pointer is not used.
    const int nRow = FindRangeRow(pField);
    // A field losing the focus because the window goes away keeps its text; so does one losing it to its
    // own context menu, which works on the text and the selection as they stand.
    if (nRow < 0 || m_dlg.IsBeingDeleted() || pField->IsBeingDeleted() || m_dlg.IsFieldMenuOpen(pField))
        return;
    const wxString strText = pField->GetValue();
    wxString strResult = strText;
    // "OR" is replaced by the row's own open raise range. A lone "O" is left alone and not read as
    // a range.
    if (strText == "OR") {
        strResult = ToWx(ReadPreflopShortcut(GetOpenRaiseKey(nRow)));
    } else if (strText != "O") {
        // A text that does not read stays as typed (the field shows it in red) rather than losing the
        // tokens the range model would skip.
        CBrantelApp* pApp = GetBrantelApp();
        // Takes the place of the application's range model when there is none, so the text can
        // still be checked.
        CHandRangeBase fallback(MainDialogRandomKeyword());
        CHandRangeBase& range = pApp && pApp->m_pHandRange ? *pApp->m_pHandRange : fallback;
        const RankingChoice ranking = GetWindowContext().Shared().GetRankingChoice();
        if (range.IsValidText(ToUtf8(strText), ranking))
            strResult = ToWx(NormalizeRangeText(ToUtf8(strText), range,
                                                GetWindowContext().Settings().m_nDecimals, ranking));
    }
    // The dialog is called only for a real change, so moving through the fields with Tab does not
    // set their texts anew.
    if (strResult != strText)
        m_dlg.SetRowRangeText(nRow, strResult, false);
    m_dlg.PreflopMenu().Roles().m_nActionRow = nRow;
}

void CMainPlayerRows::OnListSelect(wxCommandEvent& event)
{
    auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!pWindow)
        return;
    // The id blocks are tried one after the other; a control of neither block leaves both rows at
    // -1 and nothing happens.
    const int nRecentRow = RowOf(pWindow->GetId(), IDC_RECENT_INPUT);
    const int nStoredRow = RowOf(pWindow->GetId(), IDC_STORED_RANGES);
    // The keys are read now, while the choice is being made, and the dialog decides what they
    // mean. The flag before them tells it which list the text came from: true for stored ranges,
    // false for recent input.
    const bool bCtrl = m_dlg.m_isKeyDown(WXK_CONTROL);
    const bool bShift = m_dlg.m_isKeyDown(WXK_SHIFT);
    if (nRecentRow >= 0) {
        CSpezialComboBox* pList = m_comboRecentInput[static_cast<size_t>(nRecentRow)];
        const int nItem = pList->GetSelection();
        // Without a selection there is no text to take.
        if (nItem != wxNOT_FOUND)
            m_dlg.TakeRowListText(nRecentRow, pList->GetString(nItem), false, bCtrl, bShift);
    } else if (nStoredRow >= 0) {
        COwnerdrawedCombobox* pList = m_comboStoredRanges[static_cast<size_t>(nStoredRow)];
        const int nItem = pList->GetSelection();
        if (nItem != wxNOT_FOUND)
            m_dlg.TakeRowListText(nStoredRow, pList->GetString(nItem), true, bCtrl, bShift);
    }
}

void CMainPlayerRows::OnActiveBox(wxCommandEvent& event)
{
    event.Skip();
    // An id outside the block gives -1, which GreyByActiveBox ignores.
    GreyByActiveBox(RowOf(event.GetId(), IDC_ACTIVE));
}

// An unticked row keeps its text and shows it grey, so ticking the box brings the range back
// unchanged.
void CMainPlayerRows::GreyByActiveBox(int nRow)
{
    if (!IsRow(nRow))
        return;
    const size_t r = static_cast<size_t>(nRow);
    m_editRange[r]->m_bGreyText = !m_checkActive[r]->GetValue();
    m_editRange[r]->UpdateColors();
    m_editRange[r]->Refresh();
}

// Grouped and stored ranges, the rows' lists.

const wxString& CMainPlayerRows::GetGroupedRange(int nRow) const
{
    // The reference points into this object: a later SetGroupedRange or ResetGroupedRange for the
    // row changes what the caller sees.
    return IsRow(nRow) ? m_strGroupedRange[static_cast<size_t>(nRow)] : NoText();
}

// Stores the record only. The row's list follows when FillStoredRangeLists runs.
void CMainPlayerRows::SetGroupedRange(int nRow, const wxString& strRecord)
{
    if (IsRow(nRow))
        m_strGroupedRange[static_cast<size_t>(nRow)] = strRecord;
}

const wxString& CMainPlayerRows::GetStoredRange(int nRow) const
{
    return IsRow(nRow) ? m_strStoredRange[static_cast<size_t>(nRow)] : NoText();
}

void CMainPlayerRows::ClearStoredRange(int nRow)
{
    if (IsRow(nRow))
        m_strStoredRange[static_cast<size_t>(nRow)].clear();
}

// Drops the record together with the list built from it, so the list cannot offer parts of a range
// that is gone. The stored range is separate and stays.
void CMainPlayerRows::ResetGroupedRange(int nRow)
{
    if (!IsRow(nRow))
        return;
    const size_t r = static_cast<size_t>(nRow);
    m_strGroupedRange[r].clear();
    m_comboStoredRanges[r]->Clear();
    m_comboStoredRanges[r]->Disable();
}

// Brings each row's list in line with its grouped range. Rows without one are emptied and disabled
// through ResetGroupedRange.
void CMainPlayerRows::FillStoredRangeLists()
{
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        if (m_strGroupedRange[r].empty()) {
            ResetGroupedRange(nRow);
            continue;
        }
        COwnerdrawedCombobox* pList = m_comboStoredRanges[r];
        const RangePartList parts =
            BuildRangePartList(ToUtf8(m_strGroupedRange[r]), GetWindowContext().RangeTreeItems());
        // A list that already shows these parts keeps its choice.
        bool bSame = pList->GetCount() == parts.entries.size();
        // Counts are compared first, so the index is valid in both lists. Text and number must
        // both agree, as two groups may have the same text.
        for (unsigned nItem = 0; bSame && nItem < pList->GetCount(); ++nItem)
            bSame = ToUtf8(pList->GetString(nItem)) == parts.entries[nItem].strText &&
                    pList->GetItemData(static_cast<int>(nItem)) == parts.entries[nItem].nData;
        if (!bSame) {
            // Clearing loses the selection, which is why it is done only for a list that differs.
            pList->Clear();
            for (const RangePartEntry& entry : parts.entries)
                pList->SetItemData(static_cast<int>(pList->Append(ToWx(entry.strText))), entry.nData);
        }
        // A record that yields no parts leaves a list that cannot be opened.
        pList->Enable(pList->GetCount() > 0);
    }
}

// Looks for the first list item that contains the field's text and returns its number after a
// dollar sign, "$12" for item data 12. No match gives an empty text.
wxString CMainPlayerRows::FindStoredGroupOfText(int nRow) const
{
    if (!IsRow(nRow))
        return wxString();
    const size_t r = static_cast<size_t>(nRow);
    const wxString strField = m_editRange[r]->GetValue();
    const COwnerdrawedCombobox* pList = m_comboStoredRanges[r];
    // An empty text would be found in the first item, so it is turned away before the search.
    if (strField.empty())
        return wxString();
    for (unsigned nItem = 0; nItem < pList->GetCount(); ++nItem)
        if (pList->GetString(nItem).Find(strField) != wxNOT_FOUND)
            return wxString::Format("$%d", int(pList->GetItemData(int(nItem))));
    return wxString();
}

// Finds the item by its number, selects it and returns its text. An unknown number leaves the
// selection alone and returns an empty text. SetSelection sends no event, so OnListSelect does not
// run.
wxString CMainPlayerRows::ChooseStoredItem(int nRow, int nData)
{
    if (!IsRow(nRow))
        return wxString();
    COwnerdrawedCombobox* pList = m_comboStoredRanges[static_cast<size_t>(nRow)];
    for (unsigned nItem = 0; nItem < pList->GetCount(); ++nItem)
        if (pList->GetItemData(static_cast<int>(nItem)) == nData) {
            pList->SetSelection(static_cast<int>(nItem));
            return pList->GetString(nItem);
        }
    return wxString();
}

void CMainPlayerRows::FillRecentList(int nRow, const std::vector<std::string>& aTexts)
{
    if (!IsRow(nRow))
        return;
    CSpezialComboBox* pCombo = m_comboRecentInput[static_cast<size_t>(nRow)];
    // Clearing the list also empties its text, so the text is kept and put back after filling.
    const wxString strShown = pCombo->GetValue();
    pCombo->Clear();
    for (const std::string& strText : aTexts)
        pCombo->Append(ToWx(strText));
    // Put back without a notification, as nothing was chosen.
    pCombo->ChangeValue(strShown);
    pCombo->Enable(pCombo->GetCount() > 0);
}

// Input and states.

void CMainPlayerRows::ReadInput(MainDialogInput& input) const
{
    // Copies the rows as they stand, hidden or inactive ones included, and changes nothing in the
    // controls.
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        MainDialogRow& row = input.rows[nRow];
        row.strText = ToUtf8(m_editRange[r]->GetValue());
        row.strGroupedRange = ToUtf8(m_strGroupedRange[r]);
        row.strStoredRange = ToUtf8(m_strStoredRange[r]);
        row.bActive = m_checkActive[r]->GetValue();
        row.bFolded = m_checkFolded[r]->GetValue();
        // Judged from the text just copied, so the text and its verdict belong together.
        row.bValid = IsValidInputText(m_editRange[r]->m_nInputKind, row.strText, GetAllHandsKeyword(),
                                      GetWindowContext().Shared().GetRankingChoice());
    }
}

// Applies the states worked out for the dialog. bHandStrengthUsed is a switch for the whole
// column: when false, the hand strength buttons are off whatever their row says.
void CMainPlayerRows::UpdateControlStates(const MainDialogControlStates& states, bool bHandStrengthUsed)
{
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        m_checkActive[r]->Show(states.bShowActive[nRow]);
        // The states can remove a folded tick but not set one, so a true tick comes from the user
        // or from SetBoxes.
        if (states.bUntickFolded[nRow])
            m_checkFolded[r]->SetValue(false);
        m_checkFolded[r]->Enable(states.bFoldedEnabled[nRow]);
        m_btnHandStrength[r]->Enable(states.bHandStrength[nRow] && bHandStrengthUsed);
        m_btnRangeCalculator[r]->Enable(states.bCalculator[nRow]);
        m_btnEquityGraph[r]->Enable(states.bEquityGraph[nRow]);
        m_btnHeatmap[r]->Enable(states.bHeatmap[nRow]);
        m_btnScenarioAnalyser[r]->Enable(states.bScenario[nRow]);
    }
    // These lists depend on their own contents, not on the states, by the same rule as in
    // FillRecentList.
    for (CSpezialComboBox* pCombo : m_comboRecentInput)
        pCombo->Enable(pCombo->GetCount() > 0);
}

void CMainPlayerRows::MarkConflicts(const CardConflictMarks& marks)
{
    // All rows are passed through, with true or false, so marks from an earlier conflict are taken
    // away again.
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        SetConflictMark(m_editRange[static_cast<size_t>(nRow)], marks.bRow[nRow]);
}

// Sets the ticks only: no event is sent and the field is not greyed. SetActive is the one that
// also adapts the field.
void CMainPlayerRows::SetBoxes(int nRow, bool bActive, bool bFolded)
{
    if (!IsRow(nRow))
        return;
    m_checkActive[static_cast<size_t>(nRow)]->SetValue(bActive);
    m_checkFolded[static_cast<size_t>(nRow)]->SetValue(bFolded);
}

// Does for a program change what OnActiveBox does for a click, since SetValue does not notify.
void CMainPlayerRows::SetActive(int nRow, bool bActive)
{
    if (!IsRow(nRow))
        return;
    const size_t r = static_cast<size_t>(nRow);
    m_checkActive[r]->SetValue(bActive);
    m_editRange[r]->m_bGreyText = !bActive;
    m_editRange[r]->UpdateColors();
}

// In screen coordinates, so it can place a window that is not a child of the dialog. An invalid
// row gives an empty rectangle.
wxRect CMainPlayerRows::GetCardSelectScreenRect(int nRow) const
{
    return IsRow(nRow) ? m_btnCardSelect[static_cast<size_t>(nRow)]->GetScreenRect() : wxRect();
}

// The equity fields.

void CMainPlayerRows::ClearEquities()
{
    // The fields are repainted with the next normal paint; EmptyEquitiesNow is for callers that
    // cannot wait for it.
    for (CEditWithBackground* pField : m_editEquity)
        pField->ChangeValue(wxString());
}

void CMainPlayerRows::EmptyEquitiesNow()
{
    for (CEditWithBackground* pField : m_editEquity) {
        pField->ChangeValue(wxString());
        pField->UpdateColors();
        // Paints at once, without waiting for the event loop, so the old values are gone even if
        // the caller goes straight on to long work.
        pField->Update();
    }
}

void CMainPlayerRows::SetEquityPlayers(int nPlayers)
{
    // Only the number is stored; a field's colours change when UpdateColors is next called on it.
    for (CEditWithBackground* pField : m_editEquity)
        pField->m_nPlayers = nPlayers;
}

void CMainPlayerRows::ShowEquity(int nRow, const wxString& strText, bool bPaintNow)
{
    if (!IsRow(nRow))
        return;
    CEditWithBackground* pField = m_editEquity[static_cast<size_t>(nRow)];
    pField->ChangeValue(strText);
    // With bPaintNow the value is coloured and drawn before this returns; without it the drawing
    // waits for the event loop, which is cheaper when many values follow each other.
    if (bPaintNow) {
        pField->UpdateColors();
        pField->Update();
    }
}
