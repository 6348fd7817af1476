#pragma once

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

// A page of controls that scrolls when it is shorter than what it holds, its bar beside the page and its
// controls beside the bar: a page without a sideways bar is laid out to the width of its view. Scrolled,
// it lays its controls out again at the scrolled place instead of letting the toolkit move the window's
// content: the toolkit's move sets the allocation of every control on the page, a hidden one too, which the
// toolkit refuses with a critical message. A control that takes the focus is scrolled into view. A page not
// given its first size yet lays its controls out at their least size, not in the few pixels it has.
class CScrolledPage : public wxScrolled<wxPanel>
{
  public:
    CScrolledPage(wxWindow* pParent, long nStyle);

    void ScrollWindow(int nDx, int nDy, const wxRect* pRect = nullptr) override;
    // At the scrolled place, as ScrollWindow does.
    bool Layout() override;

  protected:
    // A page that scrolls only up and down is as wide as its view beside its bar.
    void DoSetVirtualSize(int nWidth, int nHeight) override;
    // A control taking the focus (by Tab, a click or its letter) is scrolled into view: the whole of it, or
    // of the box or combo box holding it where that fits, else its top.
    bool ShouldScrollToChildOnFocus(wxWindow* pChild) override;

  private:
    // Whether the toolkit has not given the page its first size yet: a notebook's page keeps the size it
    // was created with until it first shows.
    bool AwaitsFirstSize() const;
    // Lays the controls out at the scrolled place; false for a page without a sizer.
    bool PlaceControls();
    void ScrollToShow(wxWindow* pChild);

    // The control that took the focus before the page had its first size, shown once it has.
    wxWeakRef<wxWindow> m_pShowWhenSized;
};
