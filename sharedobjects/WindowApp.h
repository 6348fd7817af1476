#pragma once

#include "sharedobjects/WindowContext.h"
#include "sharedobjects/WindowServices.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/app.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <array>
#include <memory>
#include <string>

class CFontContainer;
class wxWindow;

// The wx application as the windows of every subsystem need it, without a main window: it owns the shared
// objects and holds the application-wide settings (CSharedObjects), the shared drawing resources below,
// the user-notice sinks and the controls' hooks, and is the window services' screen, weight brushes and
// window placement. The program's application object adds the main window and the windows of app/ the
// services open; a window test's application adds stand-ins for those. User-interface thread only.
class CWindowApp : public wxApp, public CSharedObjects, public CWindowServices
{
  public:
    static constexpr int kWeightBrushCount = 1326;
    static constexpr int kMatrixFontCount = 10;

    CWindowApp();
    // Deletes the shared objects and the settings store still owned.
    ~CWindowApp() override;

    // Shutdown: the engine, the shared objects (saving their files), the brushes, the settings store.
    int OnExit() override;

    // Everything of the start-up except windows: user-notice hooks, background brushes, HTML style block,
    // virtual screen, the shared objects and the settings, the resolution, the equity engine
    // and the weight brushes. False when a mandatory file of the program folder is missing (the user has
    // been told) or the string table has no title.
    bool StartApplication();

    // Places a top-level window from the keys Left, Top (and with bSize Width, Height), State,
    // LeftMaximized and TopMaximized of its section of Brantel.ini: maximised on the nearest monitor for
    // State 3, centred on its parent without a position, else moved into the virtual screen. Null does
    // nothing.
    void RestoreWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize) override;
    // Writes those keys for the window's current placement (without bSize only Left and Top; a minimised
    // window writes only State, a maximised one only State, LeftMaximized and TopMaximized). Null does
    // nothing.
    void SaveWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize) override;

    // Re-creates the 1326 weight brushes from 1326 colours (COLORREF, brush i from colour i); null does
    // nothing.
    void CreateWeightBrushes(const COLORREF* pColors) override;

    wxRect GetVirtualScreen() const override { return m_rcVirtualScreen; }
    const wxBrush& GetWeightBrush(int nIndex) const override;

    // The context handed to every window: this object's shared objects and window services, and the main
    // window once one has linked itself.
    CWindowContext& WindowContext() { return m_windowContext; }

    // The program's title (string 100).
    wxString m_strTitle;
    // The font cache; every font it hands out lives as long as it does.
    std::unique_ptr<CFontContainer> m_pFontContainer;
    // Solid 0xF5F5F5, the light grey background of themed windows and message boxes.
    wxBrush m_brushBackground;
    // Solid, the system window colour.
    wxBrush m_brushWindow;
    // The union of the work areas of all monitors at start-up, screen coordinates.
    wxRect m_rcVirtualScreen;
    // Brush i in colour i of the current weighting theme (the built-in colours when the theme pool is
    // empty); invalid brushes before start-up.
    std::array<wxBrush, kWeightBrushCount> m_aWeightBrushes;
    // The matrix fonts: bold Arial of 8, 9, 10, 11, 12 pixels, MS Sans Serif 11 normal, bold Arial of 13,
    // 15, 17, 19 pixels (character heights; faces Linux lacks map to their installed stand-ins). Made from
    // the font cache at the first call: sizing each font measures text many times, and no window of the
    // start draws a matrix.
    const std::array<wxFont, kMatrixFontCount>& GetMatrixFonts();

  private:
    CWindowContext m_windowContext{*this, this};
    std::array<wxFont, kMatrixFontCount> m_aMatrixFonts;

  protected:
    void CreateWindowObjects() override;
    void DeleteWindowObjects() override;
    // Connects the hooks of windows above the controls; called by every start-up right after the controls'
    // hooks.
    virtual void InstallWindowHooks() {}

  private:
    void InstallUserNoticeSinks();
    void RemoveUserNoticeSinks();
    void LoadResourceTexts();
    void ReadScreenResolution();
};
