#pragma once

#include "controls/ControlDrawing.h"
#include "controls/model/MatrixCellModel.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowServices.h"

#include <memory>

class CAppSettings;
class CIniProfile;
class CRangeTreeItems;
class CSharedObjects;

// What every window and dialog is handed when it is made: the shared objects, the settings record and
// store they hold, the window services and the main-window link. The application makes the one context of
// the program and hands it to each window it creates; a window hands it on to the windows it opens. A
// window test makes one over its own shared objects and stand-in services. Services or a link that were
// not given answer as stand-ins that do nothing: no screen, no brushes, every question cancelled, no main
// window; so no window checks for their absence. A context outlives every window it was handed to.
// User-interface thread only.
class CWindowContext
{
  public:
    explicit CWindowContext(CSharedObjects& shared, CWindowServices* pServices = nullptr,
                            CMainWindowLink* pMainWindow = nullptr);
    ~CWindowContext();
    CWindowContext(const CWindowContext&) = delete;
    CWindowContext& operator=(const CWindowContext&) = delete;

    // The shared objects; their pointers are null before they are created and after they are deleted.
    CSharedObjects& Shared() const { return m_shared; }
    // The application-wide settings record (held by the shared objects).
    CAppSettings& Settings() const;
    // The settings store of the shared objects; before they have made it (and after it is gone) one of the
    // context's own on the same file.
    CIniProfile& Store() const;
    // The window services; the do-nothing stand-in when none were given.
    CWindowServices& Services() const;
    // The main window's link; the stand-in without a main window (no known cards, no ranges, no tree).
    CMainWindowLink& MainWindow() const;
    // True while a main window is linked.
    bool HasMainWindow() const { return m_pMainWindow != nullptr; }
    // The range-tree parse object the range fields of the windows share (RangePartList.h).
    CRangeTreeItems& RangeTreeItems() const;
    // The colours of the matrix theme the settings choose (ColorTheme), the pool's first when it has no
    // such theme, the built-in ones without a pool; read anew at each call.
    MatrixTheme CurrentMatrixTheme() const;
    // What the window's owner-drawn controls draw with: the font cache the program set (the built-in one
    // before and without), the matrix drawing options of the settings and CurrentMatrixTheme, read at each
    // paint. A window hands it to the controls it makes.
    const CControlDrawing& Drawing() const { return m_drawing; }
    // The program's font cache (which stays alive until it is unset); null goes back to the built-in one.
    void SetFonts(CFontContainer* pFonts) { m_pFonts = pFonts; }

    // The main window links itself when it is made and unlinks itself (null) before it goes.
    void SetMainWindow(CMainWindowLink* pMainWindow) { m_pMainWindow = pMainWindow; }

  private:
    class CContextDrawing final : public CControlDrawing
    {
      public:
        explicit CContextDrawing(const CWindowContext& context) : m_context(context) {}
        CFontContainer& Fonts() const override;
        MatrixDrawingOptions MatrixOptions() const override;
        MatrixTheme MatrixColors() const override { return m_context.CurrentMatrixTheme(); }

      private:
        const CWindowContext& m_context;
    };

    CSharedObjects& m_shared;
    CWindowServices* m_pServices;
    CMainWindowLink* m_pMainWindow;
    mutable std::unique_ptr<CIniProfile> m_pOwnStore;
    mutable std::unique_ptr<CRangeTreeItems> m_pRangeTreeItems;
    CFontContainer* m_pFonts = nullptr;
    CContextDrawing m_drawing{*this};
};
