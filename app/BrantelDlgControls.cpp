// The main dialog's controls: creation, pictures and tooltips, and the template arrangement from which
// the anchoring is measured.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/MainBoardEntry.h"
#include "app/MainDialogControls.h"
#include "app/MainResults.h"
#include "common/StringIds.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/SpezialComboBox.h"
#include "controls/model/EditFieldRules.h"
#include "common/CardText.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/tooltip.h>

#include <algorithm>

namespace {
// Pixels of the template arrangement.
constexpr int kMargin = 6;
constexpr int kGap = 2;
constexpr int kBlockGap = 10;
constexpr int kRangeFieldWidth = 230;
constexpr int kEquityWidth = 66;
constexpr int kEvaluateWidth = 150;
constexpr int kInitialResultPanel = 200;

wxString Text(int nId, const char* pszFallback)
{
    return MainDialogText(nId, pszFallback);
}
} // namespace

namespace {
void ArrangeTabOrder(std::vector<wxWindow*> aOrder, const std::vector<wxWindow*>& aMore)
{
    // Tab follows the board line as it reads, street by street (the controls were made kind by kind), then
    // the evaluation block and the result panel.
    aOrder.insert(aOrder.end(), aMore.begin(), aMore.end());
    for (size_t i = 1; i < aOrder.size(); ++i)
        aOrder[i]->MoveAfterInTabOrder(aOrder[i - 1]);
}

void NameControlsForReaders(CBrantelDlg& dlg)
{
    // Ten rows of alike controls: each name says its row ("MP2 hand range"); picture buttons say what
    // their tip says.
    const auto tip = [](wxWindow* pWindow) {
        return pWindow->GetToolTip() ? pWindow->GetToolTip()->GetTip() : wxString();
    };
    for (size_t r = 0; r < kPlayerRows; ++r) {
        const wxString strRow = ToWx(GetPositionName(static_cast<int>(r)));
        SetAccessibleName(dlg.m_checkActive[r], strRow + " active");
        wxWindow* const apButtons[] = {dlg.m_btnRangeSelect[r],     dlg.m_btnCardSelect[r],
                                       dlg.m_btnRandom[r],          dlg.m_btnClear[r],
                                       dlg.m_btnPreflopAction[r],   dlg.m_btnHandStrength[r],
                                       dlg.m_btnRangeCalculator[r], dlg.m_btnEquityGraph[r],
                                       dlg.m_btnHeatmap[r],         dlg.m_btnScenarioAnalyser[r]};
        for (wxWindow* pButton : apButtons)
            SetAccessibleName(pButton, strRow + " " + tip(pButton));
        SetAccessibleName(dlg.m_comboStoredRanges[r], strRow + " stored ranges");
        SetAccessibleName(dlg.m_editRange[r], strRow + " hand range");
        SetAccessibleName(dlg.m_comboRecentInput[r], strRow + " recent input");
        SetAccessibleName(dlg.m_checkFolded[r], strRow + " folded");
        SetAccessibleName(dlg.m_editEquity[r], strRow + " equity");
    }
    NameButtonsFromTips(&dlg);
}
} // namespace

void CBrantelDlg::CreateControls()
{
    m_labelHandRange = new COwnerdrawedBoldText(this, IDC_HEADING_RANGE, "Hand range");
    m_labelEquity = new COwnerdrawedBoldText(this, IDC_HEADING_EQUITY, "Equity");
    m_labelEquity->m_bCenter = true;
    m_picFoldHeader = new wxStaticBitmap(this, IDC_FOLD_HEADER, MainDialogBitmap(IDB_FOLD_HEADER));
    m_picFoldHeader->SetToolTip(
        "Folded ranges: a ticked box takes the row's range into a Monte Carlo "
        "evaluation as a player who has folded (its cards are dealt, it cannot win).");
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        CreateRow(nRow);
    m_pBoard->CreateControls();
    m_pResults->CreateControls();
    ArrangeTabOrder(m_pBoard->GetTabOrder(), m_pResults->GetTabOrder());
    m_pBoard->NameControlsForReaders();
    m_pResults->NameControlsForReaders();
    NameControlsForReaders(*this);
}

void CBrantelDlg::CreateRow(int nRow)
{
    const size_t r = static_cast<size_t>(nRow);
    m_labelPosition[r] =
        new COwnerdrawedBoldText(this, IDC_POSITION_LABEL + nRow, ToWx(GetPositionName(nRow)));
    m_checkActive[r] = new wxCheckBox(this, IDC_ACTIVE + nRow, wxString());
    m_checkActive[r]->SetValue(true);
    m_btnRangeSelect[r] = CreateMainDialogBitmapButton(this, IDC_RANGE_SELECT + nRow, IDB_RANGE_SELECT,
                                                       Text(IDS_RANGE_SELECT, "Hand range selection"));
    m_btnCardSelect[r] = CreateMainDialogBitmapButton(this, IDC_CARD_SELECT + nRow, IDB_CARD_SELECT,
                                                      Text(IDS_CARD_SELECT, "Card selection"));
    m_btnRandom[r] =
        CreateMainDialogBitmapButton(this, IDC_RANDOM + nRow, IDB_RANDOM, Text(IDS_RANDOM, "Random"));
    m_btnClear[r] = CreateMainDialogBitmapButton(this, IDC_CLEAR + nRow, IDB_CLEAR, Text(IDS_CLEAR, "Clear"));
    m_btnPreflopAction[r] = CreateMainDialogBitmapButton(this, IDC_PREFLOP_ACTION + nRow, IDB_PREFLOP_ACTION,
                                                         Text(IDS_PREFLOP_ACTION, "Select preflop action"));
    m_comboStoredRanges[r] = new COwnerdrawedCombobox(this, IDC_STORED_RANGES + nRow);
    m_comboStoredRanges[r]->m_bCopyCursor = true;
    m_comboStoredRanges[r]->m_bGroupItems = true;
    m_editRange[r] = new CInputWithBackground(this, IDC_RANGE + nRow);
    m_editRange[r]->m_nInputKind = INPUT_KIND_RANGE;
    m_comboRecentInput[r] = new CSpezialComboBox(this, IDC_RECENT_INPUT + nRow, wxString(), wxDefaultPosition,
                                                 wxDefaultSize, wxCB_READONLY);
    m_comboRecentInput[r]->m_bCopyCursor = true;
    m_btnHandStrength[r] =
        CreateMainDialogBitmapButton(this, IDC_HAND_STRENGTH + nRow, IDB_HAND_STRENGTH,
                                     Text(IDS_HAND_STRENGTH, "Hand strength distribution"));
    m_btnRangeCalculator[r] =
        CreateMainDialogBitmapButton(this, IDC_RANGE_CALCULATOR + nRow, IDB_RANGE_CALCULATOR,
                                     Text(IDS_RANGE_CALCULATOR, "Hand range calculator"));
    m_btnEquityGraph[r] = CreateMainDialogBitmapButton(this, IDC_EQUITY_GRAPH + nRow, IDB_EQUITY_GRAPH,
                                                       Text(IDS_EQUITY_GRAPH, "Equity graph"));
    m_btnHeatmap[r] =
        CreateMainDialogBitmapButton(this, IDC_HEATMAP + nRow, IDB_HEATMAP, Text(IDS_HEATMAP, "Heatmap"));
    m_btnScenarioAnalyser[r] =
        CreateMainDialogBitmapButton(this, IDC_SCENARIO_ANALYSER + nRow, IDB_SCENARIO_ANALYSER,
                                     Text(IDS_SCENARIO_ANALYSER, "Scenario analyser"));
    m_checkFolded[r] = new wxCheckBox(this, IDC_FOLDED + nRow, wxString());
    m_editEquity[r] = new CEditWithBackground(this, IDC_EQUITY + nRow, wxString(), wxDefaultPosition,
                                              wxDefaultSize, wxTE_READONLY | wxTE_CENTRE);
}

void CBrantelDlg::ArrangeTemplate()
{
    // Heights come from the controls themselves, so every row is as tall as its tallest control.
    const int hEdit = m_editRange[0]->GetBestSize().y;
    // The two row lists show only their drop buttons, square and as tall as the range field.
    const int hStored = hEdit;
    const int hRecent = hEdit;
    const int wStored = hEdit;
    const int wRecent = hEdit;
    const wxSize szButton = m_btnRangeSelect[0]->GetBestSize();
    const wxSize szCheck = m_checkActive[0]->GetBestSize();
    int wLabel = 0;
    for (COwnerdrawedBoldText* pLabel : m_labelPosition)
        wLabel = std::max(wLabel, pLabel->GetBestSize().x);
    const int hLabel = m_labelPosition[0]->GetBestSize().y;
    const int nPitch = std::max({hEdit, hStored, hRecent, szButton.y, szCheck.y, hLabel}) + kGap;
    const int bw = szButton.x;

    // Heading line.
    const int yHeading = kMargin;
    const int yRows = yHeading + hLabel + kGap;

    // Row columns, left to right.
    int x = kMargin;
    const int xLabel = x;
    x += wLabel + kGap;
    const int xActive = x;
    x += szCheck.x + kGap;
    const int xButtons = x;
    x += 5 * (bw + 1) + kGap;
    const int xStored = x;
    x += wStored;
    const int xRange = x;
    x += kRangeFieldWidth;
    const int xRecent = x;
    x += wRecent + kGap;
    const int xTools = x;
    x += 5 * (bw + 1) + kGap;
    const int xFolded = x;
    x += szCheck.x + kGap;
    const int xEquity = x;
    int nWidth = x + kEquityWidth + kMargin;

    // Board line: everything from the board-manager button to the river's random button.
    const int yBoard = yRows + kPlayerRows * nPitch + kGap * 2;
    const wxSize szCards = m_pBoard->Measure().szCards;
    const int hBoard = std::max({nPitch, szCards.y + kGap});
    const int bx = m_pBoard->PlaceBoardLine(kMargin, yBoard, hBoard, szButton, szCheck, hEdit, hLabel);
    nWidth = std::max(nWidth, bx - kBlockGap + kMargin);

    // The range fields take up whatever the board line adds to the width.
    const int nExtra = nWidth - (xEquity + kEquityWidth + kMargin);
    const int wRange = kRangeFieldWidth + nExtra;
    const int dx = nExtra;

    auto place = [](wxWindow* pWindow, int nX, int nTop, int nSpace, int nW, int nH) {
        PlaceCentred(pWindow, nX, nTop, nSpace, nW, nH);
    };
    // Headings.
    place(m_labelHandRange, xRange, yHeading, hLabel, wRange, hLabel);
    place(m_picFoldHeader, xFolded + dx, yHeading, hLabel, szCheck.x, std::min(hLabel, 16));
    place(m_labelEquity, xEquity + dx, yHeading, hLabel, kEquityWidth, hLabel);

    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        const int y = yRows + nRow * nPitch;
        place(m_labelPosition[r], xLabel, y, nPitch, wLabel, hLabel);
        place(m_checkActive[r], xActive, y, nPitch, szCheck.x, szCheck.y);
        wxWindow* aLeftButtons[] = {m_btnRangeSelect[r], m_btnCardSelect[r], m_btnRandom[r], m_btnClear[r],
                                    m_btnPreflopAction[r]};
        int bxRow = xButtons;
        for (wxWindow* pButton : aLeftButtons) {
            place(pButton, bxRow, y, nPitch, bw, szButton.y);
            bxRow += bw + 1;
        }
        place(m_comboStoredRanges[r], xStored, y, nPitch, wStored, hStored);
        place(m_editRange[r], xRange, y, nPitch, wRange, hEdit);
        place(m_comboRecentInput[r], xRecent + dx, y, nPitch, wRecent, hRecent);
        for (wxComboCtrl* pList : {static_cast<wxComboCtrl*>(m_comboStoredRanges[r]),
                                   static_cast<wxComboCtrl*>(m_comboRecentInput[r])})
            pList->SetButtonPosition(pList->GetSize().x, pList->GetSize().y, wxRIGHT, 0);
        wxWindow* aTools[] = {m_btnHandStrength[r], m_btnRangeCalculator[r], m_btnEquityGraph[r],
                              m_btnHeatmap[r], m_btnScenarioAnalyser[r]};
        int txRow = xTools + dx;
        for (wxWindow* pButton : aTools) {
            place(pButton, txRow, y, nPitch, bw, szButton.y);
            txRow += bw + 1;
        }
        place(m_checkFolded[r], xFolded + dx, y, nPitch, szCheck.x, szCheck.y);
        place(m_editEquity[r], xEquity + dx, y, nPitch, kEquityWidth, hEdit);
    }

    // Dead cards, the evaluation block at the right, "Clear all" and "Results" at the left.
    const int yDead = yBoard + hBoard + kGap;
    const wxSize szModes = m_pResults->GetModeSize();
    const int wRadio = szModes.x;
    const int hRadio = std::max(szModes.y, nPitch);
    const int xRight = nWidth - kMargin;
    const int wBlock = std::max(wRadio, kEvaluateWidth);
    // Each of the two rows is as high as its highest control, so that the rows do not overlap.
    const int hDeadRow = std::max({hRadio, nPitch, hEdit, szButton.y});
    const int hCardsRow = std::max(hRadio, szCards.y);
    const int yDeadCards = yDead + hDeadRow;
    m_pResults->PlaceModes(xRight - wBlock, yDead, hDeadRow, yDeadCards, hCardsRow, wRadio);

    const int xDeadButtons = xRight - wBlock - kBlockGap - 2 * (bw + 1);
    m_pBoard->PlaceDeadRow(yDead, hDeadRow, yDeadCards, hCardsRow, xDeadButtons, szButton, szCheck, hEdit,
                           hLabel);

    const int yBottom = yDeadCards + hCardsRow + kGap;
    const int hBottom = m_pResults->PlaceButtons(kMargin, yBottom, xRight - wBlock, wBlock, szButton);

    const int nCompact = yBottom + hBottom + kMargin;
    const int nHeight = nCompact + kInitialResultPanel;
    m_pResults->PlaceInitialPanel(nWidth, nHeight, kMargin, kInitialResultPanel);
    SetSize(nWidth, nHeight);
    m_nCompactWidth = nWidth;
    m_nCompactHeight = nCompact;
}

int CBrantelDlg::GetDefaultHeight() const
{
    return m_nCompactHeight + kInitialResultPanel;
}

void CBrantelDlg::ReadOptions()
{
    CBrantelApp* pApp = GetBrantelApp();
    CIniProfile* pProfile = pApp ? pApp->m_pIniProfile.get() : nullptr;
    if (pProfile) {
        m_pBoard->TickFlopFilterBox(pProfile->GetInt("Global", "FlopFilterChecked", 0) != 0);
        pApp->m_nFlopFilterActive = m_pBoard->IsFlopFilterTicked() ? 1 : 0;
        pApp->m_nFlopFilterDistinct = pProfile->GetInt("Global", "FlopFilterDistinct", 0);
        m_nEvaluationStreet = pProfile->GetInt("Global", "EvaluationStreet", m_nEvaluationStreet);
        m_nClipboardFormat =
            std::clamp(pProfile->GetInt("Global", "ClipboardFormat", m_nClipboardFormat), 0, 7);
        m_bEnumerateAll = pProfile->GetInt("Global", "EnumerateAll", m_bEnumerateAll);
    }
    UpdateEvaluateCaption();
    UpdateCopyCaption();
    SetEnumerateAll(m_bEnumerateAll != 0);
}

void CBrantelDlg::UpdateEvaluateCaption()
{
    m_pResults->SetEvaluateCaption(m_nEvaluationStreet);
}

void CBrantelDlg::UpdateCopyCaption()
{
    m_pResults->SetCopyCaption(m_nClipboardFormat);
}

void CBrantelDlg::ShowStartPage()
{
    m_pResults->ShowStartPage();
}

std::vector<wxWindow*> CBrantelDlg::GetRowControls(int nRow) const
{
    const size_t r = static_cast<size_t>(nRow);
    return {m_labelPosition[r],  m_checkActive[r],      m_btnRangeSelect[r],      m_btnCardSelect[r],
            m_btnRandom[r],      m_btnClear[r],         m_btnPreflopAction[r],    m_comboStoredRanges[r],
            m_editRange[r],      m_comboRecentInput[r], m_btnHandStrength[r],     m_btnRangeCalculator[r],
            m_btnEquityGraph[r], m_btnHeatmap[r],       m_btnScenarioAnalyser[r], m_checkFolded[r],
            m_editEquity[r]};
}

std::vector<wxWindow*> CBrantelDlg::GetBelowRowControls() const
{
    std::vector<wxWindow*> aControls = m_pBoard->GetControls();
    const std::vector<wxWindow*> aResults = m_pResults->GetBelowRowControls();
    aControls.insert(aControls.end(), aResults.begin(), aResults.end());
    return aControls;
}
