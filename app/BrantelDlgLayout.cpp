// The main dialog's geometry: anchoring of the right-hand block and the range fields, the result panel,
// the short-handed layout and the dead-card controls.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/MainBoardEntry.h"
#include "app/MainPlayerRows.h"
#include "app/MainResults.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/SpezialComboBox.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>

namespace {
// Places and resizes the dialog's controls, shows or folds away the result panel, and moves the
// rows when the short-handed layout hides the first four. Layout works in two modes: measuring
// records how each control relates to the current width, and applying places the controls from
// those records. Code that moves controls itself therefore has to measure again afterwards.
// m_nCompactHeight is the height without results; the panel's visibility follows from comparing
// the real height with it. The constant below is the first row that stays visible, so rows 0 to 3
// are the hidden ones.
constexpr int kFirstShorthandedRow = 4;

LayoutRect ToLayoutRect(const wxRect& rc)
{
    return LayoutRect{rc.x, rc.y, rc.width, rc.height};
}

wxRect ToWxRect(const LayoutRect& rc)
{
    return wxRect(rc.nLeft, rc.nTop, rc.nWidth, rc.nHeight);
}
} // namespace

// With bMeasure the list of managed controls is rebuilt and their present places are recorded
// without moving them. Without it the recorded controls are placed for the current client width.
void CBrantelDlg::Layout(bool bMeasure)
{
    const int nWidth = GetClientSize().x;
    if (bMeasure) {
        m_aManaged.clear();
        // A chained control follows the chained one before it (the rows' lists, in row order).
        wxWindow* pLastChained = nullptr;
        // Only right-chained controls get a predecessor, and the first of them has none. The order
        // in which controls are added thus fixes the chain.
        auto add = [this, &pLastChained](wxWindow* pWindow, LayoutAnchor anchor) {
            wxWindow* pAbove = nullptr;
            if (anchor == LayoutAnchor::RightChained) {
                pAbove = pLastChained;
                pLastChained = pWindow;
            }
            m_aManaged.push_back(ManagedControl{pWindow, anchor, pAbove, {}});
        };
        for (const auto& [pWindow, anchor] : m_pRows->GetAnchoredControls())
            add(pWindow, anchor);
        for (const auto& [pWindow, anchor] : m_pResults->GetAnchoredControls())
            add(pWindow, anchor);
        for (const auto& [pWindow, anchor] : m_pBoard->GetAnchoredControls())
            add(pWindow, anchor);
        for (ManagedControl& control : m_aManaged) {
            const bool bFirst = control.pChainAbove == nullptr;
            // The first control of a chain has nothing above it, so 0 is passed along with the
            // bFirst flag.
            const int nTopAbove = bFirst ? 0 : control.pChainAbove->GetRect().y;
            control.record = MeasureLayout(control.anchor, ToLayoutRect(control.pWindow->GetRect()), nWidth,
                                           nTopAbove, bFirst);
        }
    } else {
        // Chained lists follow the list of the row above as it is placed in this pass (rows in order).
        for (const ManagedControl& control : m_aManaged) {
            // The position of the control above is read live, after this loop has already placed
            // it. Processing the list in another order would use an outdated top.
            const bool bFirst = control.pChainAbove == nullptr;
            const int nTopAbove = bFirst ? 0 : control.pChainAbove->GetRect().y;
            const LayoutRect rc =
                ApplyLayout(control.record, nWidth, nTopAbove, control.pWindow->GetRect().y, bFirst);
            control.pWindow->SetSize(ToWxRect(rc));
        }
    }
    // Comes after the placing, as the drop-downs belong to lists that may just have moved.
    m_pRows->PlaceListDropDowns();
    Refresh();
}

void CBrantelDlg::PlaceResultPanel()
{
    m_pResults->PlaceResultPanel(GetClientSize());
}

// Derives the flag from the dialog's actual height, so it has to be called after a size change,
// not before.
void CBrantelDlg::UpdateResultsShown()
{
    m_bResultsShown = AreResultsShownForHeight(GetSize().y, m_nCompactHeight) ? 1 : 0;
    m_pResults->ShowResultsState(m_bResultsShown != 0);
}

void CBrantelDlg::OnResults()
{
    const CBrantelApp* pApp = GetBrantelApp();
    // GetBottom is the last pixel inside the screen, hence the 1: a screen from 0 with height 1080
    // has bottom 1079 and gives 1080. Without a known screen the limit lies 10000 pixels below the
    // dialog: top 100 and height 700 give 10800.
    const int nScreenBottom = pApp && !pApp->m_rcVirtualScreen.IsEmpty()
                                  ? pApp->m_rcVirtualScreen.GetBottom() + 1
                                  : GetScreenPosition().y + GetSize().y + 10000;
    const int nHeight =
        ToggledResultHeight(m_bResultsShown != 0, m_nCompactHeight, GetScreenPosition().y, nScreenBottom);
    // The size changes first because UpdateResultsShown reads the new height, and the panel is
    // then placed in the new client area.
    FitFrameToDialog(GetSize().x, nHeight);
    UpdateResultsShown();
    PlaceResultPanel();
    Refresh();
}

// When the dialog sits inside the main window, the frame is asked by message to fit itself to the
// wanted dialog size. Otherwise the dialog resizes itself.
void CBrantelDlg::FitFrameToDialog(int nWidth, int nHeight)
{
    wxWindow* pMain = GetMainWindow();
    if (pMain && pMain == wxGetTopLevelParent(this))
        SendPrivateMessage(pMain, WM_FIT_FRAME_TO_DIALOG, static_cast<std::uintptr_t>(nWidth), nHeight);
    else
        SetSize(nWidth, nHeight);
}

// Shifts the controls vertically only; a negative distance moves them up.
void CBrantelDlg::MoveControls(const std::vector<wxWindow*>& aControls, int nDeltaY)
{
    for (wxWindow* pWindow : aControls) {
        const wxPoint pos = pWindow->GetPosition();
        pWindow->Move(pos.x, pos.y + nDeltaY);
    }
}

// Switches between ten and six visible rows to match the setting, and does nothing if the layout
// already matches. Without an application object the current layout counts as wanted, so nothing
// changes either.
void CBrantelDlg::ApplyShorthandedLayout()
{
    const CBrantelApp* pApp = GetBrantelApp();
    const bool bShorthanded = pApp ? pApp->m_nOnlyShorthanded != 0 : m_bShorthandedLayout;
    if (bShorthanded == m_bShorthandedLayout)
        return;
    // Rows 4 and 8 are four rows apart, as many as get hidden. Both move together, so their
    // distance is the same in either layout.
    const int nShift = ShorthandedShift(m_pRows->GetRangeField(kFirstShorthandedRow)->GetPosition().y,
                                        m_pRows->GetRangeField(kFirstShorthandedRow + 4)->GetPosition().y);
    const int nDelta = bShorthanded ? -nShift : nShift;
    // The height of the result panel has to be taken before m_nCompactHeight changes. With height
    // 700 and compact height 500 it is 200; a shift of -120 makes the compact height 380, and the
    // new height becomes 580 unless the result lines need more.
    const int nOldPanel = GetSize().y - m_nCompactHeight;

    for (int nRow = 0; nRow < kFirstShorthandedRow; ++nRow) {
        m_pRows->ShowRow(nRow, !bShorthanded);
        m_pRows->EmptyHiddenRow(nRow);
    }
    for (int nRow = kFirstShorthandedRow; nRow < kPlayerRows; ++nRow)
        MoveControls(m_pRows->GetRowControls(nRow), nDelta);
    m_pRows->NameShorthandedRows();
    MoveControls(GetBelowRowControls(), nDelta);
    m_bShorthandedLayout = bShorthanded;

    m_nCompactHeight += nDelta;
    // The controls were moved by hand, so the old records no longer fit. Measuring first keeps the
    // next layout pass from putting them back.
    Layout(true);
    Layout(false);
    MeasureResultLines();
    // Once the dialog is created its frame must follow the new height; before that the dialog only
    // sets its own size.
    if (m_bCreated)
        FitFrameToDialog(GetSize().x,
                         std::max(m_nCompactHeight + std::max(0, nOldPanel), m_nResultLinesHeight));
    else
        SetSize(GetSize().x, std::max(GetSize().y + nDelta, m_nResultLinesHeight));
    UpdateResultsShown();
    PlaceResultPanel();
    ShowStartPage();
    // The rows came back whole; the refresh hides the boxes of the empty ones again.
    if (m_bCreated)
        UpdateControlStates();
    RedrawAll();
    FocusRow(-1);
}

void CBrantelDlg::UpdateDeadCardsMode()
{
    const CBrantelApp* pApp = GetBrantelApp();
    // Without an application object the dead-card controls are shown.
    const bool bShow = pApp ? pApp->m_nUseDeadCards != 0 : true;
    // The box shows only beside a dead card (the control refresh decides).
    m_pBoard->ShowDeadCards(bShow, m_bCreated);
    // Skipped while the dialog is still being built.
    if (m_bCreated)
        UpdateControlStates();
    Refresh();
}
