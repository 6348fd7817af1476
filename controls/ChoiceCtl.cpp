#include "controls/ChoiceCtl.h"

#include "controls/ListWheel.h"
#include "platform/ui/ToolkitCalls.h"

#include <wx/fontutil.h>

#include <algorithm>

namespace {

// The GTK and GLib entry points used here, found in the process once.
struct ChoiceCalls
{
    struct List
    {
        void* pData;
        List* pNext;
        List* pPrev;
    };
    using GetChild = void* (*)(void* pBin);
    using GetCells = List* (*)(void* pLayout);
    using GetType = unsigned long (*)();
    using IsA = int (*)(void* pInstance, unsigned long nType);
    using SetProperties = void (*)(void* pObject, const char* pszFirst, ...);
    using GetPreferred = void (*)(void* pRenderer, void* pWidget, int* pnMinimum, int* pnNatural);
    using SetSizeRequest = void (*)(void* pWidget, int nWidth, int nHeight);
    using FreeList = void (*)(List* pList);

    GetChild pGetChild = nullptr;
    GetCells pGetCells = nullptr;
    GetType pTextType = nullptr;
    IsA pIsA = nullptr;
    SetProperties pSet = nullptr;
    GetPreferred pGetHeight = nullptr;
    SetSizeRequest pSetSizeRequest = nullptr;
    FreeList pFreeList = nullptr;

    bool IsComplete() const
    {
        return pGetChild && pGetCells && pTextType && pIsA && pSet && pGetHeight && pSetSizeRequest &&
               pFreeList;
    }

    static const ChoiceCalls& Get()
    {
        static const ChoiceCalls s_calls = [] {
            ChoiceCalls calls;
#ifdef __WXGTK__
            FindToolkitCall(calls.pGetChild, "gtk_bin_get_child");
            FindToolkitCall(calls.pGetCells, "gtk_cell_layout_get_cells");
            FindToolkitCall(calls.pTextType, "gtk_cell_renderer_text_get_type");
            FindToolkitCall(calls.pIsA, "g_type_check_instance_is_a");
            FindToolkitCall(calls.pSet, "g_object_set");
            FindToolkitCall(calls.pGetHeight, "gtk_cell_renderer_get_preferred_height");
            FindToolkitCall(calls.pSetSizeRequest, "gtk_widget_set_size_request");
            FindToolkitCall(calls.pFreeList, "g_list_free");
#endif
            return calls;
        }();
        return s_calls;
    }
};

} // namespace

CChoiceCtl::CChoiceCtl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
{
    Create(pParent, nId, pos, size);
}

bool CChoiceCtl::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
{
    if (!wxChoice::Create(pParent, nId, pos, size))
        return false;
    // Created at the empty list's height.
    if (KeepLineHeight()) {
        InvalidateBestSize();
        SetInitialSize(size);
    }
    ScrollPageByWheelUnlessFocused(this);
    return true;
}

bool CChoiceCtl::SetFont(const wxFont& font)
{
    const bool bChanged = wxChoice::SetFont(font);
    if (bChanged && KeepLineHeight(font.IsOk() ? &font : nullptr))
        InvalidateBestSize();
    return bChanged;
}

bool CChoiceCtl::KeepLineHeight(const wxFont* pFont)
{
    const ChoiceCalls& calls = ChoiceCalls::Get();
    void* pCombo = GetHandle();
    if (!calls.IsComplete() || !pCombo)
        return false;
    void* pView = calls.pGetChild(pCombo);
    if (!pView)
        return false;
    // Each text cell is measured as a row shows it, with a line of text, and emptied again: the list fills
    // its cells itself for every row it draws.
    int nHeight = 0;
    ChoiceCalls::List* pCells = calls.pGetCells(pCombo);
    for (ChoiceCalls::List* p = pCells; p; p = p->pNext) {
        if (!p->pData || !calls.pIsA(p->pData, calls.pTextType()))
            continue;
#ifdef __WXGTK__
        // A font set on the list reaches its cells only when the toolkit next styles the list; they are
        // given it now, as the toolkit will.
        if (pFont)
            calls.pSet(p->pData, "font-desc", pFont->GetNativeFontInfo()->description, nullptr);
#endif
        calls.pSet(p->pData, "text", "Ag", nullptr);
        int nMinimum = 0, nNatural = 0;
        calls.pGetHeight(p->pData, pView, &nMinimum, &nNatural);
        calls.pSet(p->pData, "text", nullptr, nullptr);
        nHeight = std::max(nHeight, nNatural);
    }
    calls.pFreeList(pCells);
    if (nHeight <= 0)
        return false;
    calls.pSetSizeRequest(pView, -1, nHeight);
    return true;
}
