#pragma once

#include "common/ui/Colors.h"
#include "controls/ControlDrawing.h"

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CPPHtmlPanel;
class wxPopupWindow;

// The code of the tooltip's display notification in the program's message numbering (WM_USER + 100).
constexpr int PPTOOLTIP_DISPLAY_CODE = 0x464;

// The display notification: sent to the tooltip's owner just before a tip is shown. The owner may
// replace the text (an empty text shows no tip) and the background of this one tip.
class CPPToolTipDisplayEvent : public wxEvent
{
  public:
    explicit CPPToolTipDisplayEvent(wxEventType nType = wxEVT_NULL) : wxEvent(0, nType) {}
    wxEvent* Clone() const override { return new CPPToolTipDisplayEvent(*this); }

    wxWindow* m_pToolWindow = nullptr; // the window the tool belongs to
    int m_nToolId = 0;                 // the tool's id (the control id for a whole-window tool)
    wxPoint m_ptDisplay;               // where the tip will stand, screen coordinates (writable; a place
                                       // covering the pointer gives way to one beside it)
    wxPoint m_ptMouse;                 // the mouse position, client coordinates of m_pToolWindow
    wxString m_strText;                // the tool's HTML text (writable)
    int m_nEffect = 0;                 // background effect, granularity and colours (writable)
    int m_nGranularity = 0;
    COLORREF m_crBegin = 0, m_crMid = 0, m_crEnd = 0;
};

wxDECLARE_EVENT(WM_TOOLTIP_DISPLAY, CPPToolTipDisplayEvent);

// HTML tooltips for the controls of one window (the owner). A tool is a control, or a rectangle of a
// control (tree rows), with a fixed HTML text or with a text the owner supplies in the display
// notification. When the mouse rests on a tool for the initial delay the tip appears beside the mouse
// pointer (below it where it fits, else above, right or left of it; never under it, which would take the
// pointer and the wheel from the tool), or where the owner places it unless it would cover the pointer there,
// drawn by the HTML engine on the background effect; it vanishes after the display time, when the mouse
// leaves the tool or on a click. Tools are dropped automatically when their window is
// destroyed. The tips draw with the tooltip's drawing. User-interface thread only.
// A tip belongs to its owner's top-level window: it goes (and a tip still waiting for its delay is dropped)
// when that window is deactivated, minimised or covered by another window of the program, when a modal
// dialog opens over it, when its tool's page is changed or hidden, and when the pointer stands no longer on
// its tool (also without a leave). No tip shows under a modal dialog of another window, in a minimised
// window, where another window stands over its tool, or while a window opened or activated after the
// owner's is shown and the owner's has not been activated again. The next rest on the tool brings it back.
class CPPToolTip : public wxEvtHandler, public CHandedDrawing
{
  public:
    explicit CPPToolTip(const CControlDrawing& drawing);
    ~CPPToolTip() override;
    CPPToolTip(const CPPToolTip&) = delete;
    CPPToolTip& operator=(const CPPToolTip&) = delete;

    // The owner receives the display notifications and parents the tip window. False for no owner.
    bool Create(wxWindow* pOwner);

    // Background effect of CPPDrawManager (0 solid, 2 vertical gradient ...) with its granularity, and
    // its three colours.
    void SetEffectBk(int nEffect, int nGranularity = 5);
    void SetColorBk(COLORREF crBegin, COLORREF crMid, COLORREF crEnd);
    // Milliseconds the mouse must rest on a tool before its tip appears (500), and how long a tip stays
    // (5000).
    void SetInitialDelay(int nMilliseconds) { m_nInitialDelay = nMilliseconds; }
    void SetDisplayTime(int nMilliseconds) { m_nDisplayTime = nMilliseconds; }
    // Widest tip in pixels before the text wraps (0 = no wrapping).
    void SetMaxTipWidth(int nWidth) { m_nMaxWidth = nWidth; }

    // Registers the whole window as a tool (id = the window's id when nToolId is wxID_ANY). An empty text
    // is supplied by the owner when the tip is about to be shown.
    void AddTool(wxWindow* pTool, const wxString& strText = wxString(), int nToolId = wxID_ANY);
    // Registers a rectangle of the window (client coordinates) as a tool.
    void AddToolArea(wxWindow* pWindow, const wxRect& rcArea, const wxString& strText, int nToolId);
    // Replaces the text of the window's tools (of the one with that id when nToolId is not wxID_ANY).
    void UpdateTipText(const wxString& strText, wxWindow* pTool, int nToolId = wxID_ANY);
    // The tool window shows a tip per item (a list's cells or rows, a tree's items): fnItemAt gives the item
    // under a point of the window (client coordinates), -1 for none. When the item under the pointer changes,
    // by a move or by the window scrolling under a resting pointer, the shown tip goes and the new item's
    // comes after the initial delay. Kept until the window is destroyed (RemoveTool keeps it).
    void SetItemAt(wxWindow* pTool, std::function<long(const wxPoint& ptClient)> fnItemAt);
    // Removes every tool of the window, or every tool.
    void RemoveTool(wxWindow* pTool);
    void RemoveAllTools();
    size_t GetToolCount() const { return m_aTools.size(); }

    // Mouse moves on a tool window as the window received them (client coordinates); the tooltip
    // follows the mouse of its tools by itself, so owners call this only for windows it cannot see.
    void RelayMouseMove(wxWindow* pWindow, const wxPoint& ptClient);
    void HideTip();
    // Takes the tip away for its window's sake (see above): hidden, a tip waiting for its delay dropped, the
    // tool no longer current, so that the next rest on it shows the tip again. With pCoveredBy, another
    // window of the program opened or activated over the owner's: no tip shows while that window is shown,
    // until the owner's window is activated again (Resume).
    void Withdraw(wxWindow* pCoveredBy = nullptr);
    void Resume() { m_pCoveredBy = nullptr; }
    // The top-level window of the owner; null without owner.
    wxWindow* GetOwnerTopWindow() const;
    // True when a tool of this tooltip lies inside the window (or is it).
    bool HasToolInside(const wxWindow* pWindow) const;
    // Asks the owner for the text of the tool under the mouse again and shows it there at once, or hides
    // the tip for an empty text (a tool whose text follows the mouse); nothing when the mouse is on no
    // tool.
    void ShowTipAgain();
    // Hides the tip and waits the initial delay again for the tool under the mouse: for an owner whose one
    // tool shows different items, when the item under the mouse changes.
    void RestartDelay();

    bool IsTipShown() const;
    // True while the tip waits out its delay before it shows.
    bool IsTipDue() const { return m_timerDelay.IsRunning(); }
    wxString GetShownText() const;
    wxPopupWindow* GetTipWindow() const { return m_pTipWindow; }
    CPPHtmlPanel* GetTipPanel() const { return m_pPanel; }

  private:
    struct Tool
    {
        wxWindow* pWindow = nullptr;
        wxRect rcArea; // empty = the whole window
        wxString strText;
        int nId = 0;
    };

    void Track(wxWindow* pWindow);
    void Untrack(wxWindow* pWindow);
    int FindTool(wxWindow* pWindow, const wxPoint& ptClient) const;
    void ShowTip();
    void OnToolMotion(wxMouseEvent& event);
    void OnToolLeave(wxMouseEvent& event);
    // True while the pointer stands on the window and not on the tip.
    bool IsPointerOnTool(wxWindow* pWindow) const;
    // True while the pointer stands on the current tool (its area of the window for an area tool).
    bool IsPointerOnCurrentTool() const;
    // True while the owner's window may show a tip: shown, not minimised, under no modal dialog of another
    // window.
    bool MayShow() const;
    void OnToolClick(wxMouseEvent& event);
    void OnToolDestroy(wxWindowDestroyEvent& event);
    void OnOwnerDestroy(wxWindowDestroyEvent& event);
    void OnTimer(wxTimerEvent& event);
    // The item under the point of the window (-1 for none, and for a window without items); true when it
    // differs from the current item, which it becomes.
    bool TakeItemAt(wxWindow* pWindow, const wxPoint& ptClient);
    bool HasItems(const wxWindow* pWindow) const;
    void OnItemWindowDestroy(wxWindowDestroyEvent& event);

    wxWindow* m_pOwner = nullptr;
    std::vector<Tool> m_aTools;
    int m_nCurrent = -1; // index of the tool under the mouse
    long m_nItem = -1;   // the item of the current tool under the mouse (SetItemAt)
    std::vector<std::pair<wxWindow*, std::function<long(const wxPoint&)>>> m_aItemFinders;
    bool m_bDismissed = false; // the current tool's tip was ended by a click or its display time
    wxWindow* m_pMouseWindow = nullptr;
    wxPoint m_ptMouse; // client coordinates of m_pMouseWindow
    int m_nEffect = 0;
    int m_nGranularity = 5;
    COLORREF m_crBegin = 0xFFFFFF, m_crMid = 0xFFFFFF, m_crEnd = 0xFFFFFF;
    int m_nInitialDelay = 500;
    int m_nDisplayTime = 5000;
    int m_nMaxWidth = 400;
    wxTimer m_timerDelay{this, 1};
    wxTimer m_timerDisplay{this, 2};
    wxTimer m_timerWatch{this, 3};    // while a tip shows or the pointer rests on items: is the tool (and its
                                      // item) still under the pointer and shown
    wxWeakRef<wxWindow> m_pCoveredBy; // the window opened or activated over the owner's
    wxPopupWindow* m_pTipWindow = nullptr;
    wxRect m_rcTip; // where the tip was last placed, screen coordinates
    CPPHtmlPanel* m_pPanel = nullptr;
};

// The tool tip of the range matrices (range dialog, heat map): owned by pOwner, a vertical gradient white,
// white, RGB(227, 227, 237), shown after 200 ms for up to 90 s, at most 800 pixels wide, drawing with the
// drawing (which outlives it).
std::unique_ptr<CPPToolTip> CreateMatrixToolTip(wxWindow* pOwner, const CControlDrawing& drawing);
