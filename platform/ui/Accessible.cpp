#include "platform/ui/Accessible.h"

#include "platform/ui/ToolkitCalls.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/eventfilter.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include <algorithm>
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

// A window's rectangle in the client coordinates of the top-level window it lies in (shown or not: pages
// of a notebook that are not in front have their places too).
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

void CollectDescendants(wxWindow* pParent, std::vector<wxWindow*>& aWindows)
{
    for (wxWindow* pChild : pParent->GetChildren())
        if (!pChild->IsTopLevel()) {
            aWindows.push_back(pChild);
            CollectDescendants(pChild, aWindows);
        }
}

// The label a sighted user reads for the control at rc: on its line to its left (the nearest), else above
// it over its width (the nearest, at most two lines up).
wxString FindLabel(const std::vector<std::pair<wxRect, wxString>>& aLabels, const wxRect& rc)
{
    const int nMiddle = rc.y + rc.height / 2;
    const std::pair<wxRect, wxString>* pLeft = nullptr;
    const std::pair<wxRect, wxString>* pAbove = nullptr;
    for (const auto& label : aLabels) {
        const wxRect& rcLabel = label.first;
        const int nLabelMiddle = rcLabel.y + rcLabel.height / 2;
        if (rcLabel.GetRight() <= rc.x + 2 && std::abs(nLabelMiddle - nMiddle) <= rc.height / 2 + 2) {
            if (!pLeft || rcLabel.GetRight() > pLeft->first.GetRight())
                pLeft = &label;
        } else if (rcLabel.GetBottom() <= rc.y + 2 && rc.y - rcLabel.GetBottom() <= 2 * rcLabel.height + 8 &&
                   rcLabel.x < rc.GetRight() && rcLabel.GetRight() > rc.x) {
            if (!pAbove || rcLabel.GetBottom() > pAbove->first.GetBottom())
                pAbove = &label;
        }
    }
    return pLeft ? pLeft->second : pAbove ? pAbove->second : wxString();
}

} // namespace

void NameFieldsFromLabels(wxWindow* pTop)
{
    if (!pTop || !GetCalls())
        return;
    std::vector<wxWindow*> aWindows;
    CollectDescendants(pTop, aWindows);
    std::vector<std::pair<wxRect, wxString>> aLabels;
    std::vector<std::pair<wxRect, wxString>> aBoxes;
    for (wxWindow* pWindow : aWindows) {
        // A check box whose text ends in a colon labels the control after it ("Use playability profile:").
        const bool bLabelBox = dynamic_cast<wxCheckBox*>(pWindow) && pWindow->GetLabel().Trim().EndsWith(":");
        if ((dynamic_cast<wxStaticText*>(pWindow) || bLabelBox) && !LabelText(pWindow).empty())
            aLabels.emplace_back(RectInTop(pWindow), LabelText(pWindow));
        else if (dynamic_cast<wxStaticBox*>(pWindow) && !LabelText(pWindow).empty())
            aBoxes.emplace_back(RectInTop(pWindow), LabelText(pWindow));
        if (dynamic_cast<wxCheckListBox*>(pWindow))
            NameCellsFromRows(pWindow);
    }
    // A multi-line field is a scroll pane around the text a user types in.
    const auto isText = [](wxWindow* pWindow) {
        return dynamic_cast<wxTextCtrl*>(pWindow) || GetAccessibleRole(pWindow) == "scroll pane";
    };
    const auto unnamed = [&](wxWindow* pWindow) {
        return (IsInteractiveRole(GetAccessibleRole(pWindow)) || isText(pWindow)) &&
               GetAccessibleName(pWindow).empty();
    };
    std::vector<wxWindow*> aSpins;
    std::vector<wxWindow*> aTexts;
    for (wxWindow* pWindow : aWindows) {
        if (!unnamed(pWindow))
            continue;
        if (dynamic_cast<wxSpinButton*>(pWindow)) {
            aSpins.push_back(pWindow);
            continue;
        }
        const wxRect rc = RectInTop(pWindow);
        wxString strName = pWindow->GetToolTip() ? pWindow->GetToolTip()->GetTip() : wxString();
        if (strName.empty())
            strName = FindLabel(aLabels, rc);
        for (auto it = aBoxes.rbegin(); strName.empty() && it != aBoxes.rend(); ++it)
            if (it->first.Contains(rc))
                strName = it->second;
        if (!strName.empty())
            SetAccessibleName(pWindow, strName);
        else if (isText(pWindow) && pWindow->HasFlag(wxTE_MULTILINE))
            aTexts.push_back(pWindow);
    }
    if (aTexts.size() == 1)
        SetAccessibleName(aTexts.front(), pTop->GetLabel());
    // A spin button steps the field beside it, on its left.
    for (wxWindow* pSpin : aSpins) {
        const wxRect rc = RectInTop(pSpin);
        wxString strName = pSpin->GetToolTip() ? pSpin->GetToolTip()->GetTip() : wxString();
        for (wxWindow* pWindow : aWindows)
            if (strName.empty() && pWindow != pSpin && pWindow->GetParent() == pSpin->GetParent() &&
                dynamic_cast<wxTextCtrl*>(pWindow)) {
                const wxRect rcField = RectInTop(pWindow);
                if (std::abs(rcField.GetRight() + 1 - rc.x) <= 6 && rcField.y < rc.GetBottom() &&
                    rcField.GetBottom() > rc.y)
                    strName = GetAccessibleName(pWindow);
            }
        if (strName.empty())
            strName = FindLabel(aLabels, rc);
        if (!strName.empty())
            SetAccessibleName(pSpin, strName);
    }
}

namespace {
class CShowNamesFilter : public wxEventFilter
{
  public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_SHOW) {
            auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (pWindow && pWindow->IsTopLevel() && static_cast<wxShowEvent&>(event).IsShown()) {
                NameButtonsFromTips(pWindow);
                NameFieldsFromLabels(pWindow);
            }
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
