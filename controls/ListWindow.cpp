/*
 * Builds the shared parts of a list window from wx sizers, buttons and a tooltip, and keeps column
 * widths in an INI section. A window creates its list and middle buttons first, passes the buttons
 * to CreateListButtonRow and hands the returned row to ArrangeListWindow. No state is kept here
 * between calls.
 */
#include "controls/ListWindow.h"

#include "common/IniProfile.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "controls/TipItems.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int kMinColumnWidth = 5;
constexpr int kBitmapTake = 4188;
constexpr int kBitmapOptions = 4198;

// Restoring and saving both build their key here, so they agree: column 2 gives "ColumnWidth2".
std::string ColumnWidthKey(int nColumn)
{
    return "ColumnWidth" + std::to_string(nColumn);
}

} // namespace

void RestoreListColumnWidths(COwnerdrawedListCtrl& list, const CIniProfile& profile,
                             const std::string& strSection)
{
    for (int i = 0; i < list.GetColumnCount(); ++i) {
        // The default -1 stands for a missing entry and fails the test below, so that column is
        // left alone; a stored 0 passes it and becomes 5.
        const int nWidth = profile.GetInt(strSection, ColumnWidthKey(i), -1);
        if (nWidth >= 0)
            list.SetColumnWidth(i, std::max(kMinColumnWidth, nWidth));
    }
}

void SaveListColumnWidths(const COwnerdrawedListCtrl& list, CIniProfile& profile,
                          const std::string& strSection)
{
    for (int i = 0; i < list.GetColumnCount(); ++i)
        profile.WriteInt(strSection, ColumnWidthKey(i), list.GetColumnWidth(i));
}

std::unique_ptr<CPPToolTip> CreateListCellTooltip(wxWindow* pOwner, const CControlDrawing& drawing,
                                                  COwnerdrawedListCtrl& list, int nToolId, int nMaxWidth)
{
    auto pTooltip = std::make_unique<CPPToolTip>(drawing);
    pTooltip->Create(pOwner);
    pTooltip->SetMaxTipWidth(nMaxWidth);
    pTooltip->SetEffectBk(2, 5);
    pTooltip->SetColorBk(0xFFFFFF, 0xFFFFFF, 0xEDE3E3);
    pTooltip->SetInitialDelay(500);
    pTooltip->SetDisplayTime(10000);
    pTooltip->AddTool(list.GetRowsWindow(), wxString(), nToolId);
    // Every cell is a tip of its own: moving onto another cell, or the list scrolling another cell under
    // the pointer, hides the shown tip and waits for the new cell's.
    FollowListCells(*pTooltip, list);
    return pTooltip;
}

void FillListRows(COwnerdrawedListCtrl& list, int nRows,
                  const std::function<std::vector<std::string>(int nRow)>& fnRowTexts)
{
    list.SetRowTexts(nRows, fnRowTexts);
    if (list.GetItemCount() > 0) {
        // The selection is dropped before row 0 is selected. An empty list has no row 0 and skips
        // all three calls.
        list.SelectItem(-1);
        list.SelectItem(0);
        list.SetFocusedItem(0);
    }
}

// The returned sizer has no owner until the caller puts it into another sizer or a window. The
// buttons of aMiddle must already be children of pWindow.
wxBoxSizer* CreateListButtonRow(wxWindow* pWindow, int nOptionsId, const wxString& strOptionsTip,
                                const std::vector<wxWindow*>& aMiddle, const wxString& strTake)
{
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new CXPStyleButtonST(pWindow, nOptionsId, "O&ptions", kBitmapOptions, strOptionsTip));
    pButtons->AddStretchSpacer();
    for (wxWindow* pButton : aMiddle)
        pButtons->Add(pButton, 0, wxLEFT, 4);
    auto* pTake = new CXPStyleButtonST(pWindow, IDOK, strTake, kBitmapTake);
    pTake->SetDefault();
    pButtons->Add(pTake, 0, wxLEFT, 4);
    pButtons->Add(new wxButton(pWindow, IDCANCEL, "&Close"), 0, wxLEFT, 4);
    return pButtons;
}

void ArrangeListWindow(wxWindow* pWindow, COwnerdrawedListCtrl* pList, wxBoxSizer* pButtons)
{
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pList, 1, wxEXPAND | wxALL, 6);
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    // The window takes over pMain and, through it, pButtons, so the caller must not delete either.
    pWindow->SetSizer(pMain);
}
