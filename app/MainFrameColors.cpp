// The main frame's colour-theme, matrix-option and playability commands and the relay of the live
// messages of the colour dialogs.
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainFrame.h"
#include "app/MainRowWindows.h"
#include "controls/CommandIds.h"
#include "platform/ui/PrivateMessages.h"
#include "rangetools/ColorThemeDialog.h"
#include "rangetools/ColorThemeDialogGrouping.h"
#include "rangetools/ColorThemeDialogPlayability.h"
#include "rangetools/ColorThemeDialogWeighting.h"
#include "rangetools/ColorizingDialog.h"
#include "rangetools/MatrixDrawingOptionsDialog.h"
#include "rangetools/PlayabilityEditDialog.h"
#include "rangetools/model/GroupingTheme.h"
#include "sharedobjects/WindowContext.h"

// A changed theme or group colours are passed on as they came. Weight colours take a handler of
// their own, because the application's brushes have to be rebuilt before the range windows
// repaint.
void CMainFrame::BindColorMessages()
{
    Bind(WM_COLOR_THEME_CHANGED, &CMainFrame::OnRelayToRangeWindows, this);
    Bind(WM_GROUP_COLORS_CHANGED, &CMainFrame::OnRelayToRangeWindows, this);
    Bind(WM_WEIGHT_COLORS_CHANGED, &CMainFrame::OnWeightColorsChanged, this);
}

// True means that the id belongs here, even when the dialog was cancelled: no case looks at the
// result of DoModal.
bool CMainFrame::OnColorCommand(int nId)
{
    CBrantelApp* pApp = GetBrantelApp();
    switch (nId) {
    case ID_PLAYABILITY_EDITOR: {
        CPlayabilityEditDialog dialog(this, GetWindowContext());
        dialog.DoModal();
        return true;
    }
    case ID_MATRIX_DRAWING_OPTIONS: {
        CMatrixDrawingOptionsDialog dialog(this, GetWindowContext());
        dialog.DoModal();
        return true;
    }
    case ID_COLOR_THEMES: {
        CColorThemeDialog dialog(nullptr, GetWindowContext());
        // The message below follows OK and cancel alike, so the range windows are told the index
        // the application holds once the dialog has ended, or 0 without an application.
        dialog.DoModal();
        // A cancelled preview is taken back.
        SendPrivateMessage(this, WM_COLOR_THEME_CHANGED,
                           static_cast<std::uintptr_t>(pApp ? pApp->m_nColorTheme : 0));
        return true;
    }
    case ID_COLORIZING: {
        CColorizingDialog dialog(nullptr, GetWindowContext().Drawing());
        dialog.DoModal();
        return true;
    }
    case ID_GROUPING_COLOR_THEME_EDITOR: {
        {
            // The inner block destroys the dialog before the stored theme is looked up and sent.
            CColorThemeDialogGrouping dialog(this, GetWindowContext());
            dialog.DoModal();
        }
        // Looked up after the dialog, so an index or entry changed while it ran counts. Without an
        // application or a pool the entry is null and nothing is sent.
        const CColorThemePoolGroupingEntry* pEntry =
            pApp && pApp->m_pColorThemePoolGrouping
                ? pApp->m_pColorThemePoolGrouping->GetEntry(pApp->m_nColorThemeGrouping)
                : nullptr;
        if (pEntry) {
            CMessageEvent event(WM_GROUP_COLORS_CHANGED);
            event.m_payload = GroupingThemeOf(*pEntry);
            SendPrivateMessage(this, event);
        }
        return true;
    }
    case ID_GROUPING_COLOR_THEMES: {
        CColorThemeDialogPlayability dialog(nullptr);
        dialog.DoModal();
        return true;
    }
    case ID_WEIGHTING_COLOR_THEMES: {
        {
            CColorThemeDialogWeighting dialog(this, GetWindowContext());
            dialog.DoModal();
        }
        const CColorThemePoolWeightingEntry* pEntry =
            pApp && pApp->m_pColorThemePoolWeighting
                ? pApp->m_pColorThemePoolWeighting->GetEntry(pApp->m_nColorThemeWeighting)
                : nullptr;
        if (pEntry) {
            CMessageEvent event(WM_WEIGHT_COLORS_CHANGED);
            // The payload keeps its own copy of the colours. Its type must stay exactly the one
            // OnWeightColorsChanged casts to, or that handler drops the message.
            event.m_payload = pEntry->m_crColors;
            SendPrivateMessage(this, event);
        }
        return true;
    }
    default:
        return false;
    }
}

// Without a main dialog there are no row windows to reach, and the message is dropped.
void CMainFrame::OnRelayToRangeWindows(CMessageEvent& event)
{
    if (CBrantelDlg* pDlg = GetMainDialog())
        pDlg->RowWindows().SendToRangeDialogs(event);
}

// The weight brushes are re-created from the colours; the range windows repaint with them.
void CMainFrame::OnWeightColorsChanged(CMessageEvent& event)
{
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing.
    const auto* pColors = std::any_cast<CColorThemePoolWeightingEntry::Colors>(&event.m_payload);
    CBrantelApp* pApp = GetBrantelApp();
    if (!pColors || !pApp)
        return;
    // Comes before the refresh, so that the repaint finds the new brushes; it also runs when there
    // is no main dialog.
    pApp->CreateWeightBrushes(pColors->data());
    if (CBrantelDlg* pDlg = GetMainDialog())
        pDlg->RowWindows().RefreshRangeDialogs();
}
