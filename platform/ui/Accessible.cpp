#include "platform/ui/Accessible.h"

#include "platform/ui/ToolkitCalls.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/control.h>
#include <wx/ctrlsub.h>
#include <wx/eventfilter.h>
#include <wx/html/htmlwin.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The ATK entry points used here, found in the process once (GTK links ATK).
struct AtkCalls
{
    using GetAccessible = void* (*)(void* pWidget);
    using SetText = void (*)(void* pObject, const char* pszText);
    using GetText = const char* (*)(void* pObject);
    using SetRole = void (*)(void* pObject, int nRole);
    using GetRole = int (*)(void* pObject);
    using RoleForName = int (*)(const char* pszName);
    using RoleName = const char* (*)(int nRole);
    using ChildCount = int (*)(void* pObject);
    using RefChild = void* (*)(void* pObject, int nIndex);
    using RefStates = void* (*)(void* pObject);
    using Contains = int (*)(void* pSet, int nState);
    using StateForName = int (*)(const char* pszName);
    using Unref = void (*)(void* pObject);
    using Ref = void* (*)(void* pObject);
    using TableCount = int (*)(void* pTable);
    using TableRefAt = void* (*)(void* pTable, int nRow, int nColumn);

    GetAccessible pGetAccessible = nullptr;
    SetText pSetName = nullptr;
    GetText pGetName = nullptr;
    SetText pSetDescription = nullptr;
    GetText pGetDescription = nullptr;
    SetRole pSetRole = nullptr;
    GetRole pGetRole = nullptr;
    RoleForName pRoleForName = nullptr;
    RoleName pRoleName = nullptr;
    ChildCount pChildCount = nullptr;
    RefChild pRefChild = nullptr;
    RefStates pRefStates = nullptr;
    Contains pContains = nullptr;
    StateForName pStateForName = nullptr;
    Unref pUnref = nullptr;
    Ref pRef = nullptr;
    TableCount pRows = nullptr;
    TableCount pColumns = nullptr;
    TableRefAt pRefAt = nullptr;

    bool IsComplete() const
    {
        return pGetAccessible && pSetName && pGetName && pSetDescription && pGetDescription && pSetRole &&
               pGetRole && pRoleForName && pRoleName && pChildCount && pRefChild && pRefStates && pContains &&
               pStateForName && pUnref && pRef && pRows && pColumns && pRefAt;
    }
};

const AtkCalls* GetCalls()
{
    static const AtkCalls s_calls = [] {
        AtkCalls calls;
#ifdef __WXGTK__
        FindToolkitCall(calls.pGetAccessible, "gtk_widget_get_accessible");
        FindToolkitCall(calls.pSetName, "atk_object_set_name");
        FindToolkitCall(calls.pGetName, "atk_object_get_name");
        FindToolkitCall(calls.pSetDescription, "atk_object_set_description");
        FindToolkitCall(calls.pGetDescription, "atk_object_get_description");
        FindToolkitCall(calls.pSetRole, "atk_object_set_role");
        FindToolkitCall(calls.pGetRole, "atk_object_get_role");
        FindToolkitCall(calls.pRoleForName, "atk_role_for_name");
        FindToolkitCall(calls.pRoleName, "atk_role_get_name");
        FindToolkitCall(calls.pChildCount, "atk_object_get_n_accessible_children");
        FindToolkitCall(calls.pRefChild, "atk_object_ref_accessible_child");
        FindToolkitCall(calls.pRefStates, "atk_object_ref_state_set");
        FindToolkitCall(calls.pContains, "atk_state_set_contains_state");
        FindToolkitCall(calls.pStateForName, "atk_state_type_for_name");
        FindToolkitCall(calls.pUnref, "g_object_unref");
        FindToolkitCall(calls.pRef, "g_object_ref");
        FindToolkitCall(calls.pRows, "atk_table_get_n_rows");
        FindToolkitCall(calls.pColumns, "atk_table_get_n_columns");
        FindToolkitCall(calls.pRefAt, "atk_table_ref_at");
#endif
        return calls;
    }();
    return s_calls.IsComplete() ? &s_calls : nullptr;
}

// The accessible object of the window's native widget (owned by the widget), null without one.
void* AccessibleOf(wxWindow* pWindow, const AtkCalls*& pCalls)
{
    pCalls = GetCalls();
    if (!pCalls || !pWindow || !pWindow->GetHandle())
        return nullptr;
    return pCalls->pGetAccessible(pWindow->GetHandle());
}

std::string Text(const char* psz)
{
    return psz ? std::string(psz) : std::string();
}

AccessibleNode ReadNode(const AtkCalls& calls, void* pObject, int nDepth)
{
    AccessibleNode node;
    node.strRole = Text(calls.pRoleName(calls.pGetRole(pObject)));
    node.strName = Text(calls.pGetName(pObject));
    node.strDescription = Text(calls.pGetDescription(pObject));
    if (void* pStates = calls.pRefStates(pObject)) {
        node.bShowing = calls.pContains(pStates, calls.pStateForName("showing")) != 0;
        node.bSensitive = calls.pContains(pStates, calls.pStateForName("sensitive")) != 0;
        node.bFocusable = calls.pContains(pStates, calls.pStateForName("focusable")) != 0;
        calls.pUnref(pStates);
    }
    // A bound against a tree that never ends (a broken accessible); real windows are far shallower.
    if (nDepth > 64)
        return node;
    const int nChildren = calls.pChildCount(pObject);
    for (int i = 0; i < nChildren; ++i) {
        void* pChild = calls.pRefChild(pObject, i);
        if (!pChild)
            continue;
        node.aChildren.push_back(ReadNode(calls, pChild, nDepth + 1));
        calls.pUnref(pChild);
    }
    return node;
}

} // namespace

void SetAccessibleName(wxWindow* pWindow, const wxString& strName)
{
    const AtkCalls* pCalls = nullptr;
    void* pObject = AccessibleOf(pWindow, pCalls);
    if (!pObject)
        return;
    pCalls->pSetName(pObject, strName.utf8_str());
    // The parts a user acts on inside a composite control (the entry of a combo box) take its name too.
    const int nChildren = pCalls->pChildCount(pObject);
    for (int i = 0; i < nChildren; ++i) {
        void* pChild = pCalls->pRefChild(pObject, i);
        if (!pChild)
            continue;
        if (IsInteractiveRole(Text(pCalls->pRoleName(pCalls->pGetRole(pChild)))) &&
            Text(pCalls->pGetName(pChild)).empty())
            pCalls->pSetName(pChild, strName.utf8_str());
        pCalls->pUnref(pChild);
    }
}

wxString GetAccessibleName(wxWindow* pWindow)
{
    const AtkCalls* pCalls = nullptr;
    void* pObject = AccessibleOf(pWindow, pCalls);
    return pObject ? wxString::FromUTF8(Text(pCalls->pGetName(pObject))) : wxString();
}

void SetAccessibleRole(wxWindow* pWindow, const char* pszRole)
{
    const AtkCalls* pCalls = nullptr;
    void* pObject = AccessibleOf(pWindow, pCalls);
    if (!pObject)
        return;
    const int nRole = pCalls->pRoleForName(pszRole);
    if (nRole != 0) // 0: the invalid role, what an unknown name gives
        pCalls->pSetRole(pObject, nRole);
}

std::string GetAccessibleRole(wxWindow* pWindow)
{
    const AtkCalls* pCalls = nullptr;
    void* pObject = AccessibleOf(pWindow, pCalls);
    return pObject ? Text(pCalls->pRoleName(pCalls->pGetRole(pObject))) : std::string();
}

void SetAccessibleDescription(wxWindow* pWindow, const wxString& strDescription)
{
    const AtkCalls* pCalls = nullptr;
    if (void* pObject = AccessibleOf(pWindow, pCalls))
        pCalls->pSetDescription(pObject, strDescription.utf8_str());
}

namespace {

// The first object with the role below pObject (pObject included), at most nDepth levels down; a new
// reference, null when none.
void* RefFirstWithRole(const AtkCalls& calls, void* pObject, const std::string& strRole, int nDepth)
{
    if (Text(calls.pRoleName(calls.pGetRole(pObject))) == strRole) {
        calls.pRef(pObject);
        return pObject;
    }
    const int nChildren = nDepth > 0 ? calls.pChildCount(pObject) : 0;
    for (int i = 0; i < nChildren; ++i) {
        void* pChild = calls.pRefChild(pObject, i);
        if (!pChild)
            continue;
        void* pFound = RefFirstWithRole(calls, pChild, strRole, nDepth - 1);
        calls.pUnref(pChild);
        if (pFound)
            return pFound;
    }
    return nullptr;
}

} // namespace

void NameCellsFromRows(wxWindow* pList)
{
    const AtkCalls* pCalls = nullptr;
    void* pObject = AccessibleOf(pList, pCalls);
    void* pTable = pObject ? RefFirstWithRole(*pCalls, pObject, "table", 2) : nullptr;
    if (!pTable)
        return;
    const int nRows = pCalls->pRows(pTable), nColumns = pCalls->pColumns(pTable);
    std::vector<void*> aCells;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        std::string strRow;
        aCells.clear();
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            if (void* pCell = pCalls->pRefAt(pTable, nRow, nColumn))
                aCells.push_back(pCell);
        for (void* pCell : aCells)
            if (strRow.empty())
                strRow = Text(pCalls->pGetName(pCell));
        for (void* pCell : aCells) {
            if (!strRow.empty() && Text(pCalls->pGetName(pCell)).empty())
                pCalls->pSetName(pCell, strRow.c_str());
            pCalls->pUnref(pCell);
        }
    }
    pCalls->pUnref(pTable);
}

void NameButtonsFromTips(wxWindow* pTop)
{
    if (!pTop || !GetCalls())
        return;
    const bool bButton = dynamic_cast<wxAnyButton*>(pTop) != nullptr;
    if (bButton && pTop->GetToolTip() && GetAccessibleName(pTop).empty())
        SetAccessibleName(pTop, pTop->GetToolTip()->GetTip());
    for (wxWindow* pChild : pTop->GetChildren())
        if (!pChild->IsTopLevel())
            NameButtonsFromTips(pChild);
}

namespace {

// A window's rectangle in the client coordinates of its parent's top-level window.
wxRect RectInTop(wxWindow* pWindow)
{
    wxRect rc(pWindow->GetPosition(), pWindow->GetSize());
    for (wxWindow* pParent = pWindow->GetParent(); pParent && !pParent->IsTopLevel();
         pParent = pParent->GetParent())
        rc.Offset(pParent->GetPosition());
    return rc;
}

// The text of a label as read: without mnemonic marks and a closing colon.
wxString LabelText(wxWindow* pLabel)
{
    wxString str = wxControl::RemoveMnemonics(pLabel->GetLabel());
    str.Trim().Trim(false);
    if (str.EndsWith(":"))
        str.RemoveLast();
    return str.Trim();
}

// A text that names: a static text with a letter or digit in it ("%" beside a field is a unit, not a
// name), or a check box whose text ends in a colon, which labels the control after it ("Use playability
// profile:").
bool IsLabel(wxWindow* pWindow)
{
    if (!pWindow)
        return false;
    const bool bLabelBox = dynamic_cast<wxCheckBox*>(pWindow) && pWindow->GetLabel().Trim().EndsWith(":");
    if (!dynamic_cast<wxStaticText*>(pWindow) && !bLabelBox)
        return false;
    const wxString str = LabelText(pWindow);
    return std::any_of(str.begin(), str.end(), [](wxUniChar c) { return wxIsalnum(c); });
}

void CollectDescendants(wxWindow* pParent, std::vector<wxWindow*>& aWindows)
{
    for (wxWindow* pChild : pParent->GetChildren())
        if (!pChild->IsTopLevel()) {
            aWindows.push_back(pChild);
            CollectDescendants(pChild, aWindows);
        }
}

// Where each sizer lies in the layout: the sizer holding it. Sizers of different windows are not linked:
// a page's layout ends at the page.
using SizerParents = std::map<const wxSizer*, wxSizer*>;

void CollectSizerParents(wxSizer* pSizer, SizerParents& parents)
{
    for (wxSizerItem* pItem : pSizer->GetChildren())
        if (wxSizer* pChild = pItem->GetSizer()) {
            parents[pChild] = pSizer;
            CollectSizerParents(pChild, parents);
        }
}

// The windows a layout places, in its sub-layouts too.
void CollectLaidOut(wxSizer* pSizer, std::vector<wxWindow*>& aWindows)
{
    for (wxSizerItem* pItem : pSizer->GetChildren())
        if (pItem->IsWindow())
            aWindows.push_back(pItem->GetWindow());
        else if (pItem->IsSizer())
            CollectLaidOut(pItem->GetSizer(), aWindows);
}

// Buttons, check boxes and radio buttons show their own text, which the toolkit reads as their name.
bool HasOwnText(wxWindow* pWindow)
{
    return (dynamic_cast<wxAnyButton*>(pWindow) || dynamic_cast<wxCheckBox*>(pWindow) ||
            dynamic_cast<wxRadioButton*>(pWindow)) &&
           !pWindow->GetLabel().empty();
}

// The window of a layout cell: the window item itself, or the only window of a sub-layout (a label
// wrapped in a sizer of its own); null for spacers and cells of several windows.
wxWindow* CellWindow(wxSizerItem* pItem)
{
    if (pItem->IsWindow())
        return pItem->GetWindow();
    if (wxSizer* pSizer = pItem->GetSizer()) {
        wxWindow* pFound = nullptr;
        for (wxSizerItem* pChild : pSizer->GetChildren()) {
            if (pChild->IsSpacer())
                continue;
            wxWindow* pWindow = CellWindow(pChild);
            if (!pWindow || pFound)
                return nullptr;
            pFound = pWindow;
        }
        return pFound;
    }
    return nullptr;
}

// The index of the cell holding pWindow or pSizer in pParent; -1 when none does.
int CellIndex(wxSizer* pParent, const wxWindow* pWindow, const wxSizer* pSizer)
{
    int nIndex = 0;
    for (wxSizerItem* pItem : pParent->GetChildren()) {
        if ((pWindow && pItem->GetWindow() == pWindow) || (pSizer && pItem->GetSizer() == pSizer))
            return nIndex;
        ++nIndex;
    }
    return -1;
}

// The label a layout pairs with the control: the label before it in its row (a label on its left) or in
// its column (a label above it); a control at the start of its row or column takes the label of the row
// or column it starts. In a grid, a cell without a label on its left takes its row's label and its
// column's heading. A group box names the one control in it that has no label. Never a label of another
// window's layout (another page) or of another group.
wxString FindPairedLabel(wxWindow* pControl, const SizerParents& parents)
{
    const wxWindow* pCellWindow = pControl;
    const wxSizer* pCellSizer = nullptr;
    for (wxSizer* pSizer = pControl->GetContainingSizer(); pSizer;) {
        const int nIndex = CellIndex(pSizer, pCellWindow, pCellSizer);
        if (nIndex < 0)
            break;
        const wxSizerItemList& items = pSizer->GetChildren();
        const auto itemAt = [&](int n) { return items[size_t(n)]; };
        if (auto* pGrid = dynamic_cast<wxGridSizer*>(pSizer)) {
            const int nColumns = std::max(1, pGrid->GetEffectiveColsCount());
            const int nColumn = nIndex % nColumns, nRow = nIndex / nColumns;
            if (nColumn == 0)
                return wxString();
            wxWindow* pLeft = CellWindow(itemAt(nIndex - 1));
            if (IsLabel(pLeft))
                return LabelText(pLeft);
            wxWindow* pRowLabel = CellWindow(itemAt(nRow * nColumns));
            wxWindow* pHeading = nRow > 0 ? CellWindow(itemAt(nColumn)) : nullptr;
            if (IsLabel(pRowLabel) && IsLabel(pHeading))
                return LabelText(pHeading) + " " + LabelText(pRowLabel);
            return wxString();
        }
        // A box: the nearest cell before, spacers skipped, and cells hidden while the control is shown (a
        // control hidden with its page keeps its label).
        const bool bControlShown = pControl->IsShown();
        int nBefore = nIndex - 1;
        while (nBefore >= 0 &&
               (itemAt(nBefore)->IsSpacer() || (bControlShown && !itemAt(nBefore)->IsShown())))
            --nBefore;
        if (nBefore >= 0) {
            wxWindow* pBefore = CellWindow(itemAt(nBefore));
            return IsLabel(pBefore) ? LabelText(pBefore) : wxString();
        }
        if (auto* pBox = dynamic_cast<wxStaticBoxSizer*>(pSizer)) {
            // The group's first control: its caption names it when no other control in the group lacks
            // a text of its own.
            std::vector<wxWindow*> aInside;
            CollectLaidOut(pBox, aInside);
            const auto nNeedingNames = std::count_if(aInside.begin(), aInside.end(), [](wxWindow* pWindow) {
                return IsInteractiveRole(GetAccessibleRole(pWindow)) && !HasOwnText(pWindow);
            });
            return nNeedingNames == 1 ? LabelText(pBox->GetStaticBox()) : wxString();
        }
        const auto it = parents.find(pSizer);
        pCellWindow = nullptr;
        pCellSizer = pSizer;
        pSizer = it == parents.end() ? nullptr : it->second;
    }
    return wxString();
}

// For a control its layout pairs with no label (or that lies outside any layout): the label of its own
// page on its line to its left (the nearest), else above it over its width (the nearest, at most two lines
// up), else the title of the innermost group box of the page around it.
wxString FindLabelBeside(wxWindow* pControl)
{
    const wxRect rc = RectInTop(pControl);
    const int nMiddle = rc.y + rc.height / 2;
    wxWindow* pLeft = nullptr;
    wxWindow* pAbove = nullptr;
    wxRect rcLeft, rcAbove;
    // The labels of the control's page: below its nearest page of a book control, else its window.
    wxWindow* pPage = wxGetTopLevelParent(pControl);
    for (wxWindow* p = pControl; p && !p->IsTopLevel(); p = p->GetParent())
        if (dynamic_cast<wxBookCtrlBase*>(p->GetParent())) {
            pPage = p;
            break;
        }
    std::vector<wxWindow*> aOnPage;
    CollectDescendants(pPage, aOnPage);
    for (wxWindow* pLabel : aOnPage) {
        if (!IsLabel(pLabel) || !pLabel->IsShown())
            continue;
        const wxRect rcLabel = RectInTop(pLabel);
        const int nLabelMiddle = rcLabel.y + rcLabel.height / 2;
        if (rcLabel.GetRight() <= rc.x + 2 && std::abs(nLabelMiddle - nMiddle) <= rc.height / 2 + 2) {
            if (!pLeft || rcLabel.GetRight() > rcLeft.GetRight())
                pLeft = pLabel, rcLeft = rcLabel;
        } else if (rcLabel.GetBottom() <= rc.y + 2 && rc.y - rcLabel.GetBottom() <= 2 * rcLabel.height + 8 &&
                   rcLabel.x < rc.GetRight() && rcLabel.GetRight() > rc.x) {
            if (!pAbove || rcLabel.GetBottom() > rcAbove.GetBottom())
                pAbove = pLabel, rcAbove = rcLabel;
        }
    }
    if (pLeft || pAbove)
        return LabelText(pLeft ? pLeft : pAbove);
    // Else the title of the innermost group box of the page around it.
    wxString strBox;
    int nArea = -1;
    for (wxWindow* pBox : aOnPage) {
        const wxRect rcBox = RectInTop(pBox);
        if (dynamic_cast<wxStaticBox*>(pBox) && !LabelText(pBox).empty() && rcBox.Contains(rc) &&
            (nArea < 0 || rcBox.width * rcBox.height < nArea)) {
            strBox = LabelText(pBox);
            nArea = rcBox.width * rcBox.height;
        }
    }
    return strBox;
}

// The field a spin button steps: the field just before it in its row, else the field of the same parent
// ending where it starts.
wxWindow* FindSteppedField(wxWindow* pSpin)
{
    if (wxSizer* pSizer = pSpin->GetContainingSizer()) {
        const int nIndex = CellIndex(pSizer, pSpin, nullptr);
        for (int n = nIndex - 1; n >= 0; --n) {
            wxSizerItem* pItem = pSizer->GetChildren()[size_t(n)];
            if (pItem->IsSpacer())
                continue;
            wxWindow* pWindow = pItem->GetWindow();
            return dynamic_cast<wxTextCtrl*>(pWindow) ? pWindow : nullptr;
        }
        return nullptr;
    }
    const wxRect rc = RectInTop(pSpin);
    for (wxWindow* pWindow : pSpin->GetParent()->GetChildren())
        if (pWindow != pSpin && dynamic_cast<wxTextCtrl*>(pWindow)) {
            const wxRect rcField = RectInTop(pWindow);
            if (std::abs(rcField.GetRight() + 1 - rc.x) <= 6 && rcField.y < rc.GetBottom() &&
                rcField.GetBottom() > rc.y)
                return pWindow;
        }
    return nullptr;
}

// The page a control lies on: its nearest ancestor that is a page of a book control, else its window.
wxWindow* PageOf(wxWindow* pControl)
{
    for (wxWindow* p = pControl; p && !p->IsTopLevel(); p = p->GetParent())
        if (dynamic_cast<wxBookCtrlBase*>(p->GetParent()))
            return p;
    return wxGetTopLevelParent(pControl);
}

// The text a heading shows: a label's, or the own text of a check box or radio button that heads a row or
// a block of controls ("Unpaired flop", "Smart automatic colors"); empty for anything else.
wxString HeadingText(wxWindow* pWindow)
{
    if (!pWindow)
        return wxString();
    if (IsLabel(pWindow))
        return LabelText(pWindow);
    const std::string strRole = GetAccessibleRole(pWindow);
    if ((strRole == "check box" || strRole == "radio button") && !LabelText(pWindow).empty())
        return LabelText(pWindow);
    return wxString();
}

// The first window of a layout cell, in its first sub-layouts too: the heading of a block.
wxWindow* FirstWindowOf(wxSizerItem* pItem)
{
    if (pItem->IsWindow())
        return pItem->GetWindow();
    if (wxSizer* pSizer = pItem->GetSizer())
        for (wxSizerItem* pChild : pSizer->GetChildren())
            if (!pChild->IsSpacer())
                return FirstWindowOf(pChild);
    return nullptr;
}

// What can tell a control apart from another of its page with the same name, from the layouts around it
// (the innermost of each kind): the caption of its group box, the heading its row starts with and the
// heading its block (a column of rows) starts with.
struct Surroundings
{
    wxString strGroup, strRow, strBlock;
};

Surroundings FindSurroundings(wxWindow* pControl, const SizerParents& parents, const wxString& strName)
{
    Surroundings around;
    const wxWindow* pCellWindow = pControl;
    const wxSizer* pCellSizer = nullptr;
    for (wxSizer* pSizer = pControl->GetContainingSizer(); pSizer && around.strGroup.empty();) {
        if (auto* pBox = dynamic_cast<wxStaticBoxSizer*>(pSizer))
            around.strGroup = LabelText(pBox->GetStaticBox());
        auto* pLine = dynamic_cast<wxBoxSizer*>(pSizer);
        if (pLine && CellIndex(pSizer, pCellWindow, pCellSizer) > 0) {
            wxString& strHeading = pLine->GetOrientation() == wxHORIZONTAL ? around.strRow : around.strBlock;
            const wxString strFirst = HeadingText(FirstWindowOf(pSizer->GetChildren()[0]));
            if (strHeading.empty() && strFirst != strName)
                strHeading = strFirst;
        }
        const auto it = parents.find(pSizer);
        pCellWindow = nullptr;
        pCellSizer = pSizer;
        pSizer = it == parents.end() ? nullptr : it->second;
    }
    for (wxWindow* p = pControl->GetParent(); p && !p->IsTopLevel() && around.strGroup.empty();
         p = p->GetParent())
        if (dynamic_cast<wxStaticBox*>(p))
            around.strGroup = LabelText(p);
    return around;
}

// Controls of one page that read the same name are told apart where that makes their names unique: buttons
// by their tooltips when those say more, else each by the caption of its group (or, outside a group, the
// heading its row starts with: "Made hands: Reset"), else by the heading of its row, else by the heading of
// its block.
void TellRepeatedNamesApart(const std::vector<wxWindow*>& aWindows, const SizerParents& parents)
{
    std::map<std::pair<wxWindow*, wxString>, std::vector<wxWindow*>> repeated;
    for (wxWindow* pWindow : aWindows) {
        const std::string strRole = GetAccessibleRole(pWindow);
        if (!IsInteractiveRole(strRole) || strRole == "spin button" || dynamic_cast<wxSpinButton*>(pWindow) ||
            strRole == "table cell" || strRole == "list item" || strRole == "page tab")
            continue;
        const wxString strName = GetAccessibleName(pWindow);
        if (!strName.empty())
            repeated[{PageOf(pWindow), strName}].push_back(pWindow);
    }
    using Namer = std::function<wxString(wxWindow*, const wxString&)>;
    const auto prefixed = [](const wxString& strPrefix, const wxString& strName) {
        return strPrefix.empty() || strPrefix == strName ? wxString() : strPrefix + ": " + strName;
    };
    const Namer tip = [](wxWindow* pControl, const wxString& strName) {
        const wxString strTip = pControl->GetToolTip() ? pControl->GetToolTip()->GetTip() : wxString();
        return dynamic_cast<wxAnyButton*>(pControl) && strTip != strName ? strTip : wxString();
    };
    const Namer caption = [&](wxWindow* pControl, const wxString& strName) {
        const Surroundings around = FindSurroundings(pControl, parents, strName);
        return prefixed(around.strGroup.empty() ? around.strRow : around.strGroup, strName);
    };
    const Namer row = [&](wxWindow* pControl, const wxString& strName) {
        return prefixed(FindSurroundings(pControl, parents, strName).strRow, strName);
    };
    const Namer block = [&](wxWindow* pControl, const wxString& strName) {
        return prefixed(FindSurroundings(pControl, parents, strName).strBlock, strName);
    };
    for (const auto& [key, aControls] : repeated) {
        if (aControls.size() < 2)
            continue;
        for (const Namer& fnName : {tip, caption, row, block}) {
            std::set<wxString> names;
            for (wxWindow* pControl : aControls)
                names.insert(fnName(pControl, key.second));
            if (names.size() != aControls.size() || names.count(wxString()))
                continue;
            for (wxWindow* pControl : aControls)
                SetAccessibleName(pControl, fnName(pControl, key.second));
            break;
        }
    }
}

// Has the toolkit's radio button note its group among its relations while it has no other: asked for its
// relations the first time, it removes the group relation it does not have yet, which it does quietly from
// an empty set but with an assertion from a set that already holds a label's (wx pairs a static text with
// the control after it in the tab order at idle time, and a radio button after a colour button's caption
// gets the caption as its label). Its group noted, later questions find it and ask no more.
void NoteRadioGroup(wxWindow* pRadio)
{
    using GetAccessible = void* (*)(void* pWidget);
    using RefRelations = void* (*)(void* pObject);
    using Unref = void (*)(void* pObject);
    static const auto s_pGetAccessible = FindToolkitCall<GetAccessible>("gtk_widget_get_accessible");
    static const auto s_pRefRelations = FindToolkitCall<RefRelations>("atk_object_ref_relation_set");
    static const auto s_pUnref = FindToolkitCall<Unref>("g_object_unref");
    if (!s_pGetAccessible || !s_pRefRelations || !s_pUnref || !pRadio->GetHandle())
        return;
    if (void* pObject = s_pGetAccessible(pRadio->GetHandle()))
        if (void* pRelations = s_pRefRelations(pObject))
            s_pUnref(pRelations);
}

} // namespace

void NameFieldsFromLabels(wxWindow* pTop)
{
    if (!pTop || !GetCalls())
        return;
    std::vector<wxWindow*> aWindows{pTop};
    CollectDescendants(pTop, aWindows);
    SizerParents parents;
    for (wxWindow* pWindow : aWindows) {
        if (wxSizer* pSizer = pWindow->GetSizer())
            CollectSizerParents(pSizer, parents);
        if (dynamic_cast<wxCheckListBox*>(pWindow))
            NameCellsFromRows(pWindow);
    }
    aWindows.erase(aWindows.begin());
    for (wxWindow* pWindow : aWindows)
        if (dynamic_cast<wxRadioButton*>(pWindow))
            NoteRadioGroup(pWindow);
    // A multi-line field is a scroll pane around the text a user types in.
    const auto isText = [](wxWindow* pWindow) {
        return dynamic_cast<wxTextCtrl*>(pWindow) || GetAccessibleRole(pWindow) == "scroll pane";
    };
    // The toolkit names a list that drops down after its chosen item: that is its value, not its name.
    const auto nameless = [](wxWindow* pWindow) {
        const wxString strName = GetAccessibleName(pWindow);
        auto* pItems = dynamic_cast<wxItemContainerImmutable*>(pWindow);
        return strName.empty() || (pItems && GetAccessibleRole(pWindow) == "combo box" &&
                                   strName == pItems->GetStringSelection());
    };
    const auto unnamed = [&](wxWindow* pWindow) {
        return (IsInteractiveRole(GetAccessibleRole(pWindow)) || isText(pWindow)) && nameless(pWindow);
    };
    std::vector<wxWindow*> aSpins;
    std::vector<wxWindow*> aTexts;
    for (wxWindow* pWindow : aWindows) {
        if (!unnamed(pWindow))
            continue;
        if (dynamic_cast<wxSpinButton*>(pWindow) || GetAccessibleRole(pWindow) == "spin button") {
            aSpins.push_back(pWindow);
            continue;
        }
        wxString strName = pWindow->GetContainingSizer() ? FindPairedLabel(pWindow, parents) : wxString();
        if (strName.empty() && pWindow->GetToolTip())
            strName = pWindow->GetToolTip()->GetTip();
        if (strName.empty())
            strName = FindLabelBeside(pWindow);
        if (!strName.empty())
            SetAccessibleName(pWindow, strName);
        else if (isText(pWindow) && pWindow->HasFlag(wxTE_MULTILINE))
            aTexts.push_back(pWindow);
    }
    if (aTexts.size() == 1)
        SetAccessibleName(aTexts.front(), pTop->GetLabel());
    TellRepeatedNamesApart(aWindows, parents);
    // A spin button steps a field and reads as it.
    for (wxWindow* pSpin : aSpins) {
        wxString strName;
        if (wxWindow* pField = FindSteppedField(pSpin))
            strName = GetAccessibleName(pField);
        if (strName.empty() && pSpin->GetContainingSizer())
            strName = FindPairedLabel(pSpin, parents);
        if (strName.empty())
            strName = FindLabelBeside(pSpin);
        if (strName.empty() && pSpin->GetToolTip())
            strName = pSpin->GetToolTip()->GetTip();
        if (!strName.empty())
            SetAccessibleName(pSpin, strName);
    }
}

namespace {

// A page of text (an HTML pane) reads as the text it shows: a label whose name is the page's text, kept
// up to date as the page changes (each change repaints it).
void ExposeShownText(wxHtmlWindow* pPage)
{
    wxString strText = pPage->ToText();
    strText.Trim().Trim(false);
    if (GetAccessibleRole(pPage) != "label")
        SetAccessibleRole(pPage, "label");
    if (GetAccessibleName(pPage) != strText)
        SetAccessibleName(pPage, strText);
}

class CShowNamesFilter : public wxEventFilter
{
  public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType nType = event.GetEventType();
        if (nType == wxEVT_SHOW) {
            auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (pWindow && pWindow->IsTopLevel() && static_cast<wxShowEvent&>(event).IsShown()) {
                NameButtonsFromTips(pWindow);
                NameFieldsFromLabels(pWindow);
            }
        } else if (nType == wxEVT_PAINT) {
            if (auto* pPage = dynamic_cast<wxHtmlWindow*>(event.GetEventObject()))
                ExposeShownText(pPage);
        }
        return Event_Skip;
    }
};
} // namespace

void InstallControlNames()
{
    static CShowNamesFilter* s_pFilter = nullptr;
    if (s_pFilter)
        return;
    s_pFilter = new CShowNamesFilter;
    wxEvtHandler::AddFilter(s_pFilter);
}

AccessibleNode ReadAccessibleTree(wxWindow* pWindow)
{
    const AtkCalls* pCalls = nullptr;
    void* pObject = AccessibleOf(pWindow, pCalls);
    return pObject ? ReadNode(*pCalls, pObject, 0) : AccessibleNode();
}

bool IsInteractiveRole(const std::string& strRole)
{
    static const std::array<const char*, 18> s_aRoles = {
        "push button",   "toggle button", "check box",   "radio button", "text",      "entry",
        "password text", "combo box",     "spin button", "slider",       "list",      "list item",
        "table cell",    "page tab",      "tree table",  "tree item",    "menu item", "link"};
    return std::any_of(s_aRoles.begin(), s_aRoles.end(), [&](const char* psz) { return strRole == psz; });
}
