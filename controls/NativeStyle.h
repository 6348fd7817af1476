#pragma once

#include "common/ui/Colors.h"

#include <string>

class wxMenuItem;
class wxNotebook;
class wxWindow;

// A style sheet on one native GTK widget (a GtkCssProvider added to the widget's style context above
// the theme and above wxWidgets' own colours), so that entries really show the backgrounds and flat
// borders the program gives them: themes may paint entries over the colours set through wxWidgets.
// The GTK calls are looked up at run time in the toolkit the program already runs on; where they are
// missing every call reports false and the widget keeps its theme. User-interface thread only.
class CNativeStyle
{
  public:
    CNativeStyle() = default;
    ~CNativeStyle();
    CNativeStyle(const CNativeStyle&) = delete;
    CNativeStyle& operator=(const CNativeStyle&) = delete;

    // Replaces the style sheet of the window's native widget (bChild: of the native widget's child, the
    // entry of a combo box). The first call attaches the sheet to that widget. False when the sheet could
    // not be applied. Sheets equal to the last one are not applied again.
    bool Apply(wxWindow* pWindow, const std::string& strCss, bool bChild = false);

    // The sheet last applied, "" before the first call.
    const std::string& GetCss() const { return m_strCss; }

  private:
    void* m_pProvider = nullptr;
    void* m_pWidget = nullptr;
    std::string m_strCss;
};

// "#rrggbb" of a COLORREF, for style sheets.
std::string CssColor(COLORREF cr);

// The style sheet of a compact entry (2 pixels above and below the text, 4 beside it, no theme minimum
// height) with a background of crBackground and text in crText; with bBorder also a
// flat one-pixel border in crBorder (crBorderDisabled when disabled), no rounded corners, no focus shadow.
std::string MakeEntryCss(COLORREF crBackground, COLORREF crText, bool bBorder, COLORREF crBorder,
                         COLORREF crBorderDisabled);

// Shows the menu item's label in bold. GTK menus take no font per item, so the item's native label gets
// bold mark-up (its mnemonic kept). Call after the item was added to its menu and after every change of
// its label. False where the toolkit's label cannot be reached (the item then keeps its plain look).
bool ShowMenuItemBold(wxMenuItem* pItem);

// The text of the menu item's native label with its mark-up, as the toolkit draws it; "" when it cannot
// be reached.
std::string GetNativeMenuItemMarkup(wxMenuItem* pItem);

// Shows the captions of tabs standing at the side of a notebook's pages level, as tabs above the pages show
// them: the toolkit turns them along the side. Call after the pages were added. False where the toolkit's
// tab labels cannot be reached (the captions then stay turned).
bool ShowSideTabCaptionsLevel(wxNotebook* pNotebook);
