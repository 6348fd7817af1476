#include "platform/ui/ScrollBars.h"

#include <wx/gdicmn.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// A window made with scroll bars is a GtkScrolledWindow around its own area.
GtkScrolledWindow* ScrolledWidget(const wxWindow* pWindow)
{
    auto* pWidget = pWindow ? static_cast<GtkWidget*>(pWindow->GetHandle()) : nullptr;
    return pWidget && GTK_IS_SCROLLED_WINDOW(pWidget) ? GTK_SCROLLED_WINDOW(pWidget) : nullptr;
}

// The policies a window's owner chose and those FitScrollBarsToSize gave it instead, kept on the widget
// while it hides a bar.
constexpr const char* kKeptPolicies = "brantel-kept-scroll-policies";

struct Policies
{
    GtkPolicyType nHorizontal, nVertical;

    bool operator==(const Policies&) const = default;
};

struct KeptPolicies
{
    Policies wanted, given;
};

// A bar's minimum along its length and its thickness across, 0 x 0 for none.
void BarMinimum(GtkWidget* pBar, bool bVertical, int& nLength, int& nThickness)
{
    nLength = nThickness = 0;
    if (!pBar)
        return;
    int nMinWidth = 0, nMinHeight = 0, nNatural = 0;
    gtk_widget_get_preferred_width(pBar, &nMinWidth, &nNatural);
    gtk_widget_get_preferred_height(pBar, &nMinHeight, &nNatural);
    nLength = bVertical ? nMinHeight : nMinWidth;
    nThickness = bVertical ? nMinWidth : nMinHeight;
}

// The page's size in pixels as the window tells it: a scrolled window of the program's own has its virtual
// size, a toolkit control its adjustments; both count at least the view, so the page is taken as standing
// out wherever the view shrinks. 0 for a direction not yet known.
wxSize PageSize(const wxWindow* pWindow, GtkScrolledWindow* pScrolled)
{
    if (dynamic_cast<const wxScrollHelperBase*>(pWindow))
        return pWindow->GetVirtualSize();
    const auto length = [](GtkAdjustment* pAdjustment) {
        return pAdjustment
                   ? int(gtk_adjustment_get_upper(pAdjustment) - gtk_adjustment_get_lower(pAdjustment))
                   : 0;
    };
    return wxSize(length(gtk_scrolled_window_get_hadjustment(pScrolled)),
                  length(gtk_scrolled_window_get_vadjustment(pScrolled)));
}

// The policies that show no bar the size has no room for. Only a bar whose page stands out of the view
// shows; beside the page each bar runs along one side less the other bar's thickness, so both show where
// both fit, else the one that fits alone (the vertical one where either would), else none. A bar without
// room gets the external policy: no bar, and the page's size does not become the window's minimum.
Policies PoliciesForSize(GtkScrolledWindow* pScrolled, const Policies& wanted, wxSize size,
                         const wxSize& page)
{
    // A framed window's bars stand inside its frame.
    if (gtk_scrolled_window_get_shadow_type(pScrolled) != GTK_SHADOW_NONE) {
        GtkStyleContext* pStyle = gtk_widget_get_style_context(GTK_WIDGET(pScrolled));
        GtkBorder border{}, padding{};
        gtk_style_context_get_border(pStyle, gtk_style_context_get_state(pStyle), &border);
        gtk_style_context_get_padding(pStyle, gtk_style_context_get_state(pStyle), &padding);
        size.DecBy(border.left + border.right + padding.left + padding.right,
                   border.top + border.bottom + padding.top + padding.bottom);
    }
    int nHLength = 0, nHThickness = 0, nVLength = 0, nVThickness = 0;
    BarMinimum(gtk_scrolled_window_get_hscrollbar(pScrolled), false, nHLength, nHThickness);
    BarMinimum(gtk_scrolled_window_get_vscrollbar(pScrolled), true, nVLength, nVThickness);
    // Overlaid bars stand over the page and take none of its room.
    const bool bBeside = !gtk_scrolled_window_get_overlay_scrolling(pScrolled);
    // A page is taken to stand out of a view that the other bar may narrow.
    const auto shows = [&](GtkPolicyType nPolicy, bool bVertical) {
        const int nPage = bVertical ? page.y : page.x;
        const int nView =
            bVertical ? size.y - (bBeside ? nHThickness : 0) : size.x - (bBeside ? nVThickness : 0);
        return nPolicy == GTK_POLICY_ALWAYS ||
               (nPolicy == GTK_POLICY_AUTOMATIC && (nPage <= 0 || nPage > nView));
    };
    const bool bH = shows(wanted.nHorizontal, false), bV = shows(wanted.nVertical, true);
    const bool bHAlone = bH && size.x >= nHLength && size.y >= nHThickness;
    const bool bVAlone = bV && size.y >= nVLength && size.x >= nVThickness;
    const bool bBoth = bHAlone && bVAlone &&
                       (!bBeside || (size.x >= nHLength + nVThickness && size.y >= nVLength + nHThickness));
    const bool bShowH = bBoth || (bHAlone && !bVAlone);
    const bool bShowV = bBoth || bVAlone;
    return {bShowH || !bH ? wanted.nHorizontal : GTK_POLICY_EXTERNAL,
            bShowV || !bV ? wanted.nVertical : GTK_POLICY_EXTERNAL};
}

} // namespace

void ShowScrollBarsBesidePage(wxWindow* pWindow)
{
    if (GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow))
        gtk_scrolled_window_set_overlay_scrolling(pScrolled, FALSE);
}

bool AreScrollBarsBesidePage(const wxWindow* pWindow)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    return pScrolled && !gtk_scrolled_window_get_overlay_scrolling(pScrolled);
}

bool HoldsMoreThanItShows(const wxWindow* pWindow)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    if (!pScrolled)
        return false;
    for (GtkAdjustment* pAdjustment :
         {gtk_scrolled_window_get_hadjustment(pScrolled), gtk_scrolled_window_get_vadjustment(pScrolled)})
        if (pAdjustment && gtk_adjustment_get_upper(pAdjustment) - gtk_adjustment_get_lower(pAdjustment) >
                               gtk_adjustment_get_page_size(pAdjustment) + 0.5)
            return true;
    return false;
}

bool NeverShowsScrollBars(const wxWindow* pWindow)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    if (!pScrolled)
        return false;
    GtkPolicyType nHorizontal = GTK_POLICY_AUTOMATIC, nVertical = GTK_POLICY_AUTOMATIC;
    gtk_scrolled_window_get_policy(pScrolled, &nHorizontal, &nVertical);
    return nHorizontal == GTK_POLICY_NEVER && nVertical == GTK_POLICY_NEVER;
}

void FitScrollBarsToSize(wxWindow* pWindow, const wxSize& size, const wxSize& page)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    if (!pScrolled)
        return;
    Policies current{GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC};
    gtk_scrolled_window_get_policy(pScrolled, &current.nHorizontal, &current.nVertical);
    auto* pKept = static_cast<KeptPolicies*>(g_object_get_data(G_OBJECT(pScrolled), kKeptPolicies));
    // Policies the owner set while a bar was hidden are its wanted ones from then on.
    const Policies wanted = pKept && pKept->given == current ? pKept->wanted : current;
    const Policies fitting =
        PoliciesForSize(pScrolled, wanted, size, page == wxDefaultSize ? PageSize(pWindow, pScrolled) : page);
    if (fitting == wanted) {
        if (pKept)
            g_object_set_data(G_OBJECT(pScrolled), kKeptPolicies, nullptr);
    } else {
        g_object_set_data_full(G_OBJECT(pScrolled), kKeptPolicies, new KeptPolicies{wanted, fitting},
                               [](gpointer pData) { delete static_cast<KeptPolicies*>(pData); });
    }
    if (fitting != current)
        gtk_scrolled_window_set_policy(pScrolled, fitting.nHorizontal, fitting.nVertical);
}

bool ShowsScrollBar(const wxWindow* pWindow, bool bVertical)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    GtkWidget* pBar = !pScrolled  ? nullptr
                      : bVertical ? gtk_scrolled_window_get_vscrollbar(pScrolled)
                                  : gtk_scrolled_window_get_hscrollbar(pScrolled);
    return pBar && gtk_widget_get_mapped(pBar);
}
