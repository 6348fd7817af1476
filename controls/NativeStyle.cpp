/*
 * Reaches through wxWidgets to the GTK widgets beneath it, to restyle entries, embolden a menu
 * item and turn side tab captions level. The GTK functions are looked up by name at run time, so
 * callers get false or an empty string where one that is needed was not found. A CNativeStyle owns
 * one provider: Apply loads each new sheet, such as MakeEntryCss builds, into it and attaches it
 * only when the widget changes. In a build for another toolkit the functions that touch widgets
 * report failure.
 */
#include "controls/NativeStyle.h"

#include "platform/ui/ToolkitCalls.h"

#include <wx/menuitem.h>
#include <wx/notebook.h>
#include <wx/window.h>

#include <cstdio>

namespace {

// The few GTK and GObject entry points used here, found in the process once.
struct GtkStyleCalls
{
    using NewProvider = void* (*)();
    using LoadData = int (*)(void* pProvider, const char* pszData, long nLength, void** ppError);
    using GetContext = void* (*)(void* pWidget);
    using AddProvider = void (*)(void* pContext, void* pProvider, unsigned nPriority);
    using GetChild = void* (*)(void* pBin);
    using Unref = void (*)(void* pObject);
    using FreeError = void (*)(void* pError);

    NewProvider pNewProvider = nullptr;
    LoadData pLoadData = nullptr;
    GetContext pGetContext = nullptr;
    AddProvider pAddProvider = nullptr;
    GetChild pGetChild = nullptr;
    Unref pUnref = nullptr;
    FreeError pFreeError = nullptr;

    // Apply needs the seven calls together, so a partial set counts as none.
    bool IsComplete() const
    {
        return pNewProvider && pLoadData && pGetContext && pAddProvider && pGetChild && pUnref && pFreeError;
    }
};

const GtkStyleCalls& GetCalls()
{
    // Filled on the first call and kept for the whole run. Outside GTK builds the pointers stay
    // null, so IsComplete is false.
    static const GtkStyleCalls s_calls = [] {
        GtkStyleCalls calls;
#ifdef __WXGTK__
        FindToolkitCall(calls.pNewProvider, "gtk_css_provider_new");
        FindToolkitCall(calls.pLoadData, "gtk_css_provider_load_from_data");
        FindToolkitCall(calls.pGetContext, "gtk_widget_get_style_context");
        FindToolkitCall(calls.pAddProvider, "gtk_style_context_add_provider");
        FindToolkitCall(calls.pGetChild, "gtk_bin_get_child");
        FindToolkitCall(calls.pUnref, "g_object_unref");
        FindToolkitCall(calls.pFreeError, "g_error_free");
#endif
        return calls;
    }();
    return s_calls;
}

// Above the application priority (600) that wxWidgets uses for colours set on a window.
constexpr unsigned s_nPriority = 601;

} // namespace

CNativeStyle::~CNativeStyle()
{
    // The widget's style context keeps its own reference to the provider while the widget lives.
    if (m_pProvider)
        GetCalls().pUnref(m_pProvider);
}

bool CNativeStyle::Apply(wxWindow* pWindow, const std::string& strCss, bool bChild)
{
    const GtkStyleCalls& calls = GetCalls();
    if (!pWindow || !calls.IsComplete())
        return false;
    // Only the text is compared, not the window, so one object has to stay with one widget.
    if (strCss == m_strCss && m_pProvider)
        return true;
    void* pWidget = pWindow->GetHandle();
    // GTK lends the child without passing on a reference, so it is not released here.
    if (pWidget && bChild)
        pWidget = calls.pGetChild(pWidget);
    if (!pWidget)
        return false;
    // The provider is made once and reused: loading replaces its former content, and a widget it
    // is attached to takes on the new sheet.
    if (!m_pProvider)
        m_pProvider = calls.pNewProvider();
    if (!m_pProvider)
        return false;
    void* pError = nullptr;
    // The length -1 means that the text ends at its null character. On failure GTK hands over an
    // error object that the caller must free; m_strCss keeps its old value, so the same new text
    // is tried again at the next call.
    if (!calls.pLoadData(m_pProvider, strCss.c_str(), -1, &pError)) {
        if (pError)
            calls.pFreeError(pError);
        return false;
    }
    // Attached once per widget, since a later load reaches the widget through the provider it
    // already has.
    if (pWidget != m_pWidget) {
        calls.pAddProvider(calls.pGetContext(pWidget), m_pProvider, s_nPriority);
        m_pWidget = pWidget;
    }
    m_strCss = strCss;
    return true;
}

std::string CssColor(COLORREF cr)
{
    // Room for the seven characters and the closing null. A COLORREF keeps red in its lowest byte,
    // so 0x0000FF gives "#ff0000".
    char szText[8];
    std::snprintf(szText, sizeof szText, "#%02x%02x%02x", GetRValue(cr), GetGValue(cr), GetBValue(cr));
    return szText;
}

std::string MakeEntryCss(COLORREF crBackground, COLORREF crText, bool bBorder, COLORREF crBorder,
                         COLORREF crBorderDisabled)
{
    // A theme's background image would cover the background colour, so it is switched off too.
    std::string strCss = "entry, entry:focus, entry:disabled { background-color: " + CssColor(crBackground) +
                         "; background-image: none; color: " + CssColor(crText) +
                         "; min-height: 0; padding: 2px 4px; ";
    if (bBorder)
        strCss += "border: 1px solid " + CssColor(crBorder) + "; border-radius: 0; box-shadow: none; ";
    strCss += "}\n";
    // Has to follow the first rule, whose entry:disabled selector also sets the border and is
    // equally specific: the later rule wins.
    if (bBorder)
        strCss += "entry:disabled { border-color: " + CssColor(crBorderDisabled) + "; }\n";
    return strCss;
}

namespace {

// The native label of a menu item (the child of its GTK menu item), or null.
void* GetMenuItemLabel(wxMenuItem* pItem)
{
#ifdef __WXGTK__
    // Tests just the one call it needs, so menu labels can be reached even where the style sheet
    // calls are incomplete.
    const GtkStyleCalls& calls = GetCalls();
    if (!pItem || !calls.pGetChild || !pItem->GetMenuItem())
        return nullptr;
    return calls.pGetChild(pItem->GetMenuItem());
#else
    (void)pItem;
    return nullptr;
#endif
}

} // namespace

bool ShowMenuItemBold(wxMenuItem* pItem)
{
    using GetLabel = const char* (*)(void* pLabel);
    using SetMarkup = void (*)(void* pLabel, const char* pszMarkup);
    using Escape = char* (*)(const char* pszText, long nLength);
    using Free = void (*)(void* p);
    static const auto pGetLabel = FindToolkitCall<GetLabel>("gtk_label_get_label");
    static const auto pSetMarkup = FindToolkitCall<SetMarkup>("gtk_label_set_markup_with_mnemonic");
    static const auto pEscape = FindToolkitCall<Escape>("g_markup_escape_text");
    static const auto pFree = FindToolkitCall<Free>("g_free");
    void* pLabel = GetMenuItemLabel(pItem);
    if (!pLabel || !pGetLabel || !pSetMarkup || !pEscape || !pFree)
        return false;
    // The label as the toolkit set it, mnemonic underscores included, made safe for mark-up.
    const char* pszText = pGetLabel(pLabel);
    // Characters such as & would be read as mark-up: "A & B" becomes "A &amp; B".
    char* pszEscaped = pEscape(pszText ? pszText : "", -1);
    if (!pszEscaped)
        return false;
    const std::string strMarkup = std::string("<b>") + pszEscaped + "</b>";
    // strMarkup holds its own copy by now. The escaped text was allocated by GLib and has to go
    // back through g_free.
    pFree(pszEscaped);
    pSetMarkup(pLabel, strMarkup.c_str());
    return true;
}

std::string GetNativeMenuItemMarkup(wxMenuItem* pItem)
{
    using GetLabel = const char* (*)(void* pLabel);
    static const auto pGetLabel = FindToolkitCall<GetLabel>("gtk_label_get_label");
    void* pLabel = GetMenuItemLabel(pItem);
    // The text belongs to the label, so it is copied into the result and not freed.
    const char* pszText = pLabel && pGetLabel ? pGetLabel(pLabel) : nullptr;
    return pszText ? pszText : "";
}

bool ShowSideTabCaptionsLevel(wxNotebook* pNotebook)
{
#ifdef __WXGTK__
    using GetPage = void* (*)(void* pNotebook, int nPage);
    using GetTabLabel = void* (*)(void* pNotebook, void* pChild);
    using GetChildren = void* (*)(void* pContainer);
    using FreeList = void (*)(void* pList);
    using LabelType = unsigned long (*)();
    using IsA = int (*)(void* pInstance, unsigned long nType);
    using SetAngle = void (*)(void* pLabel, double dAngle);
    // The head of a GList.
    struct ListNode
    {
        // These fields must keep the order and types of GLib's GList, because GTK's own list nodes
        // are read through this struct.
        void* pData;
        ListNode* pNext;
        ListNode* pPrev;
    };
    static const auto pGetPage = FindToolkitCall<GetPage>("gtk_notebook_get_nth_page");
    static const auto pGetTabLabel = FindToolkitCall<GetTabLabel>("gtk_notebook_get_tab_label");
    static const auto pGetChildren = FindToolkitCall<GetChildren>("gtk_container_get_children");
    static const auto pFreeList = FindToolkitCall<FreeList>("g_list_free");
    static const auto pLabelType = FindToolkitCall<LabelType>("gtk_label_get_type");
    static const auto pIsA = FindToolkitCall<IsA>("g_type_check_instance_is_a");
    static const auto pSetAngle = FindToolkitCall<SetAngle>("gtk_label_set_angle");
    if (!pNotebook || !pNotebook->GetHandle() || !pGetPage || !pGetTabLabel || !pGetChildren || !pFreeList ||
        !pLabelType || !pIsA || !pSetAngle)
        return false;
    // A notebook without pages gives true, as there is no caption left to turn.
    bool bAll = true;
    for (size_t i = 0; i < pNotebook->GetPageCount(); ++i) {
        void* pPage = pGetPage(pNotebook->GetHandle(), int(i));
        // The tab holds a box with the caption's label (and a picture where the page has one).
        void* pBox = pPage ? pGetTabLabel(pNotebook->GetHandle(), pPage) : nullptr;
        auto* pChildren = pBox ? static_cast<ListNode*>(pGetChildren(pBox)) : nullptr;
        bool bFound = false;
        for (ListNode* pNode = pChildren; pNode; pNode = pNode->pNext)
            if (pNode->pData && pIsA(pNode->pData, pLabelType())) {
                // The loop goes on after a hit, so a tab with several labels gets each of them
                // level.
                pSetAngle(pNode->pData, 0.0);
                bFound = true;
            }
        // The list was made for the caller, so its nodes are freed here; the widgets in it still
        // belong to the box.
        if (pChildren)
            pFreeList(pChildren);
        // One tab without a label makes the result false, but the remaining tabs are still turned.
        bAll = bAll && bFound;
    }
    // Level captions change the size of the tabs, so the best size wxWidgets has cached no longer
    // holds.
    pNotebook->InvalidateBestSize();
    return bAll;
#else
    (void)pNotebook;
    return false;
#endif
}
