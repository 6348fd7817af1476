#pragma once

#include "common/StringIds.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

class CModalLoopScope;
class CWindowInputBlock;
class wxGauge;
class wxStaticText;

// Control ids of the progress windows.
enum
{
    IDC_PROGRESS_STOP = 2, // "&Stop" ("&Close" in the upload window): the cancel command
    IDC_PROGRESS_TEXT = 1302,
    IDC_PROGRESS_OVERALL_TEXT = 1303,
    IDC_PROGRESS_BAR = 1324,
    IDC_PROGRESS_OVERALL_BAR = 1325,
    IDC_PROGRESS_PANEL = 1333,
    IDC_PROGRESS_PICTURE = 1510,
};

// What the four progress windows share: a modeless window created before a long calculation on the
// user-interface thread and deleted after it. The object may live on the heap or on the caller's stack;
// it is not itself a window (GetWindow is). While the window exists its owner (the top-level window
// above the parent, or the main window) takes no clicks or keys (CWindowInputBlock: it keeps its look and
// its close box); destroying the window or deleting the object gives the owner its input back, before the
// window goes. The Stop button, Escape and the close box only set the
// cancel request, which CheckCancelButton reads and clears; the window stays until its object deletes
// it. While the window exists the calculation counts as a running modal loop (ModalDialogs.h): closing
// the program or a window asks it to stop, and from then on CheckCancelButton answers true at every
// call (not the upload log's, see StandsForLoop). User-interface thread only.
class CProgressDialogBase
{
  public:
    // nCaptionID: string-table id of the caption; 0 or an id without a string gives an empty caption.
    explicit CProgressDialogBase(unsigned nCaptionID);
    virtual ~CProgressDialogBase();
    CProgressDialogBase(const CProgressDialogBase&) = delete;
    CProgressDialogBase& operator=(const CProgressDialogBase&) = delete;

    // Empties the event queue, then returns the cancel request and clears it (an end request stays).
    bool CheckCancelButton();
    // Gives the owner its input back (when Create held it back), then destroys the window. Safe to call
    // twice.
    void DestroyWindow();

    wxDialog* GetWindow() const { return m_pWindow; }
    bool IsWindow() const { return m_pWindow != nullptr; }

    // Placement point in screen coordinates, set between construction and Create; -1 in either
    // coordinate leaves the window where it opens (the top-left corner of the parent's client area).
    int m_nPlaceX = -1;
    int m_nPlaceY = -1;
    bool m_bPlaceBottomRight = false; // the bottom-right corner goes to the point
    bool m_bPlaceTopLeft = false;     // the top-left corner goes to the point (wins over the corner flag)

    unsigned m_nCaptionID = 0;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    bool m_bCancelRequested = false;
    bool m_bOwnerDisabled = false;     // Create held the owner's input back and must give it back
    wxWeakRef<wxWindow> m_pOwner;      // the owner Create determined
    wxWeakRef<wxWindow> m_pOwnerFocus; // the owner's control that had the keyboard before Create

  protected:
    // Creates the window: determines the owner and holds its input back, builds the window with fnBuild
    // (which adds the controls), places it with Place and shows it. False (owner given its input back) when
    // no window could be made.
    bool CreateWindow(wxWindow* pParent, bool bTopmost, const std::function<void(wxDialog*)>& fnBuild);
    // Moves the shown window to the placement point; the default centres it on the point unless a flag
    // names a corner.
    virtual void Place();
    // The cancel command (Stop, Escape, the close box): sets the cancel request.
    virtual void OnCancel();
    // Whether the window stands for a calculation that handles events on the user-interface thread (a
    // running modal loop while the window exists).
    virtual bool StandsForLoop() const { return true; }
    // Moves the window so that its top-left corner is at (x, y), keeping its size.
    void MoveTo(int x, int y);

    wxDialog* m_pWindow = nullptr;

  private:
    friend class CProgressWindow;
    std::unique_ptr<CModalLoopScope> m_pLoopScope;
    std::unique_ptr<CWindowInputBlock> m_pOwnerBlock;
    bool m_bEndRequested = false;
};

// The general progress window (template 202): a centred text line, a bar and "&Stop".
class CProgressDialog : public CProgressDialogBase
{
  public:
    explicit CProgressDialog(unsigned nCaptionID);

    // Creates the window with the given parent (null: the main window owns it); bTopmost keeps it above
    // other windows. False when it could not be made; the caller must not drive it then.
    bool Create(wxWindow* pParent = nullptr, bool bTopmost = false);

    void SetRange(int nLower, int nUpper);
    // Empties the event queue, moves the bar (clamped to the range) and repaints it at once. Returns the
    // previous position.
    int SetPos(int nPos);
    void SetText(const wxString& strText);
    void HideProgressBar();

    wxGauge* GetBar() const { return m_pBar; }

  private:
    wxGauge* m_pBar = nullptr;
    wxStaticText* m_pText = nullptr;
    int m_nPos = 0;
};
