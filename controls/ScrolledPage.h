#pragma once

#include <wx/panel.h>
#include <wx/scrolwin.h>

// A page of controls that scrolls when it is shorter than what it holds, its bar beside the page and its
// controls beside the bar: a page without a sideways bar is laid out to the width of its view. Scrolled,
// it lays its controls out again at the scrolled place instead of letting the toolkit move the window's
// content: the toolkit's move sets the allocation of every control on the page, a hidden one too, which the
// toolkit refuses with a critical message. A control that takes the focus is scrolled into view.
class CScrolledPage : public wxScrolled<wxPanel>
{
  public:
    CScrolledPage(wxWindow* pParent, long nStyle);

    void ScrollWindow(int nDx, int nDy, const wxRect* pRect = nullptr) override;

  protected:
    // A page that scrolls only up and down is as wide as its view beside its bar.
    void DoSetVirtualSize(int nWidth, int nHeight) override;
    // A control taking the focus (by Tab, a click or its letter) is scrolled into view: the whole of it, or
    // of the box or combo box holding it where that fits, else its top.
    bool ShouldScrollToChildOnFocus(wxWindow* pChild) override;

  private:
    void ScrollToShow(wxWindow* pChild);
};
