#include "controls/PPToolTip.h"

#include "controls/PPHtmlPanel.h"
#include "controls/TipGuard.h"
#include "controls/model/TipPlacement.h"
#include "platform/ui/PointerThrough.h"

#include <wx/display.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>

wxDEFINE_EVENT(WM_TOOLTIP_DISPLAY, CPPToolTipDisplayEvent);

namespace {

constexpr int s_nDelayTimer = 1;
constexpr int s_nDisplayTimer = 2;
constexpr int s_nWatchTimer = 3;
constexpr int s_nWatchPeriod = 100; // milliseconds between two looks at a shown tip's tool
constexpr int s_nBelowPointer = 20; // pixels between the mouse pointer and the tip
constexpr int s_nPointerWidth = 16; // the pointer's picture right of its hot spot
constexpr COLORREF s_crBorder = 0x767676;

} // namespace

CPPToolTip::CPPToolTip(const CControlDrawing& drawing) : CHandedDrawing(drawing)
{
    Bind(wxEVT_TIMER, &CPPToolTip::OnTimer, this);
    RegisterTip(this);
}

CPPToolTip::~CPPToolTip()
{
    UnregisterTip(this);
    m_timerDelay.Stop();
    m_timerDisplay.Stop();
    m_timerWatch.Stop();
    RemoveAllTools();
    for (const auto& finder : m_aItemFinders)
        finder.first->Unbind(wxEVT_DESTROY, &CPPToolTip::OnItemWindowDestroy, this);
    if (m_pOwner)
        m_pOwner->Unbind(wxEVT_DESTROY, &CPPToolTip::OnOwnerDestroy, this);
    if (m_pTipWindow)
        m_pTipWindow->Destroy();
}

bool CPPToolTip::Create(wxWindow* pOwner)
{
    if (m_pOwner)
        m_pOwner->Unbind(wxEVT_DESTROY, &CPPToolTip::OnOwnerDestroy, this);
    m_pOwner = pOwner;
    m_pCoveredBy = nullptr;
    if (!pOwner)
        return false;
    // The tip window dies with the owner, which may go before this object.
    pOwner->Bind(wxEVT_DESTROY, &CPPToolTip::OnOwnerDestroy, this);
    return true;
}

void CPPToolTip::OnOwnerDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != m_pOwner)
        return; // a child's destruction passing by
    m_timerDelay.Stop();
    m_timerDisplay.Stop();
    m_timerWatch.Stop();
    m_pOwner = nullptr;
    m_pTipWindow = nullptr;
    m_pPanel = nullptr;
}

void CPPToolTip::SetEffectBk(int nEffect, int nGranularity)
{
    m_nEffect = nEffect;
    m_nGranularity = nGranularity;
}

void CPPToolTip::SetColorBk(COLORREF crBegin, COLORREF crMid, COLORREF crEnd)
{
    m_crBegin = crBegin;
    m_crMid = crMid;
    m_crEnd = crEnd;
}

void CPPToolTip::Track(wxWindow* pWindow)
{
    for (const Tool& tool : m_aTools)
        if (tool.pWindow == pWindow)
            return;
    pWindow->Bind(wxEVT_MOTION, &CPPToolTip::OnToolMotion, this);
    pWindow->Bind(wxEVT_ENTER_WINDOW, &CPPToolTip::OnToolMotion, this);
    pWindow->Bind(wxEVT_LEAVE_WINDOW, &CPPToolTip::OnToolLeave, this);
    pWindow->Bind(wxEVT_LEFT_DOWN, &CPPToolTip::OnToolClick, this);
    pWindow->Bind(wxEVT_RIGHT_DOWN, &CPPToolTip::OnToolClick, this);
    pWindow->Bind(wxEVT_DESTROY, &CPPToolTip::OnToolDestroy, this);
}

void CPPToolTip::Untrack(wxWindow* pWindow)
{
    pWindow->Unbind(wxEVT_MOTION, &CPPToolTip::OnToolMotion, this);
    pWindow->Unbind(wxEVT_ENTER_WINDOW, &CPPToolTip::OnToolMotion, this);
    pWindow->Unbind(wxEVT_LEAVE_WINDOW, &CPPToolTip::OnToolLeave, this);
    pWindow->Unbind(wxEVT_LEFT_DOWN, &CPPToolTip::OnToolClick, this);
    pWindow->Unbind(wxEVT_RIGHT_DOWN, &CPPToolTip::OnToolClick, this);
    pWindow->Unbind(wxEVT_DESTROY, &CPPToolTip::OnToolDestroy, this);
}

void CPPToolTip::AddTool(wxWindow* pTool, const wxString& strText, int nToolId)
{
    if (!pTool)
        return;
    Track(pTool);
    m_aTools.push_back({pTool, wxRect(), strText, nToolId == wxID_ANY ? pTool->GetId() : nToolId});
}

void CPPToolTip::AddToolArea(wxWindow* pWindow, const wxRect& rcArea, const wxString& strText, int nToolId)
{
    if (!pWindow || rcArea.IsEmpty())
        return;
    Track(pWindow);
    m_aTools.push_back({pWindow, rcArea, strText, nToolId});
}

void CPPToolTip::UpdateTipText(const wxString& strText, wxWindow* pTool, int nToolId)
{
    for (Tool& tool : m_aTools)
        if (tool.pWindow == pTool && (nToolId == wxID_ANY || tool.nId == nToolId))
            tool.strText = strText;
}

void CPPToolTip::RemoveTool(wxWindow* pTool)
{
    const auto it = std::remove_if(m_aTools.begin(), m_aTools.end(),
                                   [pTool](const Tool& tool) { return tool.pWindow == pTool; });
    if (it == m_aTools.end())
        return;
    m_aTools.erase(it, m_aTools.end());
    Untrack(pTool);
    HideTip();
    m_nCurrent = -1;
    if (m_pMouseWindow == pTool)
        m_pMouseWindow = nullptr;
}

void CPPToolTip::RemoveAllTools()
{
    while (!m_aTools.empty())
        RemoveTool(m_aTools.front().pWindow);
}

int CPPToolTip::FindTool(wxWindow* pWindow, const wxPoint& ptClient) const
{
    // Areas first, so a window with both finds the area under the mouse.
    for (size_t i = 0; i < m_aTools.size(); ++i)
        if (m_aTools[i].pWindow == pWindow && !m_aTools[i].rcArea.IsEmpty() &&
            m_aTools[i].rcArea.Contains(ptClient))
            return int(i);
    for (size_t i = 0; i < m_aTools.size(); ++i)
        if (m_aTools[i].pWindow == pWindow && m_aTools[i].rcArea.IsEmpty())
            return int(i);
    return -1;
}

void CPPToolTip::RelayMouseMove(wxWindow* pWindow, const wxPoint& ptClient)
{
    m_pMouseWindow = pWindow;
    m_ptMouse = ptClient;
    const int nTool = FindTool(pWindow, ptClient);
    const bool bNewItem = TakeItemAt(pWindow, ptClient);
    if (nTool == m_nCurrent && !bNewItem) {
        // The pointer back on a tool whose leave never came (it went out over another window, or the leave
        // went to a window inside the tool): the tip comes as it came the first time, unless a click or the
        // display time dismissed it.
        if (nTool >= 0 && !m_bDismissed && !IsTipShown() && !m_timerDelay.IsRunning())
            m_timerDelay.StartOnce(std::max(1, m_nInitialDelay));
    } else {
        HideTip();
        m_nCurrent = nTool;
        m_bDismissed = false;
        if (nTool >= 0 && m_nInitialDelay > 0)
            m_timerDelay.StartOnce(m_nInitialDelay);
        else if (nTool >= 0)
            ShowTip();
    }
    // A window of items is watched while the pointer rests on it: it may scroll another item under it.
    if (nTool >= 0 && HasItems(pWindow) && !m_timerWatch.IsRunning())
        m_timerWatch.Start(s_nWatchPeriod);
}

void CPPToolTip::ShowTipAgain()
{
    // Moved and refilled in place, without hiding it first (no flicker).
    m_timerDelay.Stop();
    m_bDismissed = false;
    ShowTip();
}

void CPPToolTip::OnToolMotion(wxMouseEvent& event)
{
    event.Skip();
    if (auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject()))
        RelayMouseMove(pWindow, event.GetPosition());
}

void CPPToolTip::OnToolLeave(wxMouseEvent& event)
{
    event.Skip();
    // The leave of another window than the tool's under the pointer (it may come after the enter of the
    // tool the pointer jumped to), or into a window inside the tool (an entry's text area), leaves the
    // tool current.
    auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (pWindow && pWindow != m_pMouseWindow)
        return;
    if (pWindow && IsPointerOnTool(pWindow))
        return;
    HideTip();
    m_nCurrent = -1;
    m_nItem = -1;
    m_pMouseWindow = nullptr;
}

bool CPPToolTip::IsPointerOnTool(wxWindow* pWindow) const
{
    const wxPoint ptPointer = wxGetMousePosition();
    // Where the tip was placed, not where the display has its window this moment: a tip window shown again
    // can stand for a moment at its former place (over the pointer, which the tool then reports as left)
    // before it moves to its new one.
    if (IsTipShown() && m_rcTip.Contains(ptPointer))
        return false;
    // On the window's place and not under another window standing over it.
    return IsWindowOnScreen(pWindow) && pWindow->GetScreenRect().Contains(ptPointer) &&
           IsTopWindowUnderPointer(pWindow);
}

bool CPPToolTip::IsPointerOnCurrentTool() const
{
    if (m_nCurrent < 0 || m_nCurrent >= int(m_aTools.size()))
        return false;
    const Tool& tool = m_aTools[size_t(m_nCurrent)];
    if (!IsPointerOnTool(tool.pWindow))
        return false;
    return tool.rcArea.IsEmpty() || tool.rcArea.Contains(tool.pWindow->ScreenToClient(wxGetMousePosition()));
}

void CPPToolTip::OnToolClick(wxMouseEvent& event)
{
    event.Skip();
    HideTip(); // the tool stays current: no new tip until the mouse moves to another tool
    m_bDismissed = true;
}

void CPPToolTip::OnToolDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject())) {
        const bool bTracked = std::any_of(m_aTools.begin(), m_aTools.end(),
                                          [pWindow](const Tool& tool) { return tool.pWindow == pWindow; });
        if (bTracked)
            RemoveTool(pWindow);
    }
}

void CPPToolTip::OnTimer(wxTimerEvent& event)
{
    if (event.GetId() == s_nDelayTimer) {
        // The delay may have started on a motion handed over late, or the tool's leave may have gone to
        // another window: a tool the pointer is no longer on gets no tip, and the next motion on it
        // starts anew. So does a tool whose window may show no tip now.
        if (!IsPointerOnCurrentTool() || !MayShow()) {
            Withdraw();
            return;
        }
        ShowTip();
    } else if (event.GetId() == s_nDisplayTimer) {
        HideTip();
        m_bDismissed = true;
    } else if (event.GetId() == s_nWatchTimer) {
        // The pointer may leave a tool without its leave (a tool without a window of its own, a window put
        // over it), and a tool may go from the screen without a word (a page changed).
        const bool bItems = m_pMouseWindow && HasItems(m_pMouseWindow);
        if (!IsTipShown() && !bItems) {
            m_timerWatch.Stop();
        } else if (!IsPointerOnCurrentTool() || !MayShow()) {
            Withdraw();
        } else if (bItems) {
            // Another item under the resting pointer (the window scrolled or its rows changed).
            const wxPoint ptClient = m_pMouseWindow->ScreenToClient(wxGetMousePosition());
            if (TakeItemAt(m_pMouseWindow, ptClient)) {
                m_ptMouse = ptClient;
                RestartDelay();
                m_timerWatch.Start(s_nWatchPeriod);
            }
        }
    }
}

bool CPPToolTip::MayShow() const
{
    wxWindow* pTop = GetOwnerTopWindow();
    if (!pTop || !pTop->IsShown())
        return false;
    if (auto* pFrame = dynamic_cast<wxTopLevelWindow*>(pTop); pFrame && pFrame->IsIconized())
        return false;
    if (m_pCoveredBy && m_pCoveredBy.get() != pTop && m_pCoveredBy->IsShown())
        if (auto* pOver = dynamic_cast<wxTopLevelWindow*>(m_pCoveredBy.get()); !pOver || !pOver->IsIconized())
            return false;
    return !IsUnderModalDialog(pTop);
}

wxWindow* CPPToolTip::GetOwnerTopWindow() const
{
    return m_pOwner ? wxGetTopLevelParent(m_pOwner) : nullptr;
}

bool CPPToolTip::HasToolInside(const wxWindow* pWindow) const
{
    for (const Tool& tool : m_aTools)
        for (const wxWindow* p = tool.pWindow; p; p = p->IsTopLevel() ? nullptr : p->GetParent())
            if (p == pWindow)
                return true;
    return false;
}

void CPPToolTip::Withdraw(wxWindow* pCoveredBy)
{
    if (pCoveredBy)
        m_pCoveredBy = pCoveredBy;
    HideTip();
    m_nCurrent = -1;
    m_nItem = -1;
    m_pMouseWindow = nullptr;
    m_bDismissed = false;
}

void CPPToolTip::ShowTip()
{
    if (!m_pOwner || m_nCurrent < 0 || m_nCurrent >= int(m_aTools.size()) || !m_pMouseWindow)
        return;
    if (!MayShow()) {
        Withdraw();
        return;
    }
    const Tool& tool = m_aTools[size_t(m_nCurrent)];
    // A window of items is asked for the point under the pointer now: it may have scrolled since the last
    // move on it.
    if (const wxPoint ptNow = m_pMouseWindow->ScreenToClient(wxGetMousePosition());
        HasItems(m_pMouseWindow) && IsPointerOnTool(m_pMouseWindow) &&
        FindTool(m_pMouseWindow, ptNow) == m_nCurrent) {
        m_ptMouse = ptNow;
        TakeItemAt(m_pMouseWindow, ptNow);
    }
    CPPToolTipDisplayEvent event(WM_TOOLTIP_DISPLAY);
    event.SetEventObject(m_pOwner);
    event.m_pToolWindow = tool.pWindow;
    event.m_nToolId = tool.nId;
    event.m_ptMouse = m_ptMouse;
    const wxPoint ptPointer = m_pMouseWindow->ClientToScreen(m_ptMouse);
    const wxPoint ptBelow = ptPointer + wxPoint(0, s_nBelowPointer);
    event.m_ptDisplay = ptBelow;
    event.m_strText = tool.strText;
    event.m_nEffect = m_nEffect;
    event.m_nGranularity = m_nGranularity;
    event.m_crBegin = m_crBegin;
    event.m_crMid = m_crMid;
    event.m_crEnd = m_crEnd;
    m_pOwner->ProcessWindowEvent(event);
    if (event.m_strText.empty()) {
        HideTip();
        m_bDismissed = true; // no text for this tool until the pointer comes to it anew
        return;
    }

    if (!m_pTipWindow) {
        m_pTipWindow = new wxPopupWindow(m_pOwner, wxBORDER_NONE);
        // A tip only shows: a click aimed at what it covers reaches that (the pointer may come straight to
        // a control below the tip before the tool's leave has hidden it).
        LetPointerThrough(m_pTipWindow);
        m_pPanel = new CPPHtmlPanel(m_pTipWindow, Drawing());
        m_pPanel->SetBorderColour(s_crBorder);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pPanel, 1, wxEXPAND);
        m_pTipWindow->SetSizer(pSizer);
    }
    m_pPanel->SetBackground(event.m_nEffect, event.m_nGranularity, event.m_crBegin, event.m_crMid,
                            event.m_crEnd);
    const auto layOut = [&](int nMaxWidth) {
        m_pPanel->SetHtml(event.m_strText, nMaxWidth);
        m_pTipWindow->Layout();
        m_pTipWindow->Fit();
        return m_pTipWindow->GetSize();
    };
    wxSize size = layOut(m_nMaxWidth);
    // Beside the pointer, never under it (a tip under the pointer takes it from the tool, which hides the
    // tip at once, and takes the wheel from the tool's window), on the display of the pointer; a place the
    // owner chose is kept on the display, and given up for one beside the pointer where it would cover it.
    wxPoint pt = event.m_ptDisplay;
    const int nDisplay = wxDisplay::GetFromPoint(ptPointer);
    const wxRect rcScreen = wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
    const PlacementRect rcArea{rcScreen.x, rcScreen.y, rcScreen.x + rcScreen.width,
                               rcScreen.y + rcScreen.height};
    const auto fits = [&](const wxSize& sizeTip) {
        return TipFitsBesidePointer(ptPointer.x, ptPointer.y, sizeTip.x, sizeTip.y, rcArea, s_nPointerWidth,
                                    s_nBelowPointer);
    };
    const int nWideLines = rcScreen.width * 9 / 10;
    if (pt == ptBelow && !fits(size) && m_nMaxWidth > 0 && nWideLines > m_nMaxWidth) {
        // Too large for every side of the pointer (a long range over its matrix on a small screen): lines
        // nearly as wide as the display make it shorter, to fit above or below the pointer.
        if (const wxSize sizeWide = layOut(nWideLines); fits(sizeWide))
            size = sizeWide;
        else
            size = layOut(m_nMaxWidth);
    }
    if (pt != ptBelow) {
        pt.x = std::max(rcScreen.x, std::min(pt.x, rcScreen.GetRight() + 1 - size.x));
        pt.y = std::max(rcScreen.y, std::min(pt.y, rcScreen.GetBottom() + 1 - size.y));
    }
    if (pt == ptBelow || wxRect(pt, size).Contains(ptPointer)) {
        const TipPosition pos = PlaceTipBesidePointer(ptPointer.x, ptPointer.y, size.x, size.y, rcArea,
                                                      s_nPointerWidth, s_nBelowPointer);
        pt = wxPoint(pos.nX, pos.nY);
    }
    m_pTipWindow->Move(pt);
    m_rcTip = wxRect(pt, size);
    m_pTipWindow->Show();
    m_pTipWindow->Refresh();
    if (m_nDisplayTime > 0)
        m_timerDisplay.StartOnce(m_nDisplayTime);
    m_timerWatch.Start(s_nWatchPeriod);
}

void CPPToolTip::SetItemAt(wxWindow* pTool, std::function<long(const wxPoint& ptClient)> fnItemAt)
{
    if (!pTool)
        return;
    for (auto& finder : m_aItemFinders)
        if (finder.first == pTool) {
            finder.second = std::move(fnItemAt);
            return;
        }
    m_aItemFinders.emplace_back(pTool, std::move(fnItemAt));
    pTool->Bind(wxEVT_DESTROY, &CPPToolTip::OnItemWindowDestroy, this);
}

void CPPToolTip::OnItemWindowDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    const wxObject* pWindow = event.GetEventObject();
    if (pWindow == m_pMouseWindow)
        Withdraw();
    m_aItemFinders.erase(std::remove_if(m_aItemFinders.begin(), m_aItemFinders.end(),
                                        [pWindow](const auto& finder) { return finder.first == pWindow; }),
                         m_aItemFinders.end());
}

bool CPPToolTip::HasItems(const wxWindow* pWindow) const
{
    return std::any_of(m_aItemFinders.begin(), m_aItemFinders.end(),
                       [pWindow](const auto& finder) { return finder.first == pWindow && finder.second; });
}

bool CPPToolTip::TakeItemAt(wxWindow* pWindow, const wxPoint& ptClient)
{
    long nItem = -1;
    for (const auto& finder : m_aItemFinders)
        if (finder.first == pWindow && finder.second)
            nItem = finder.second(ptClient);
    const bool bChanged = nItem != m_nItem;
    m_nItem = nItem;
    return bChanged;
}

void CPPToolTip::RestartDelay()
{
    HideTip();
    m_bDismissed = false;
    if (m_nCurrent >= 0)
        m_timerDelay.StartOnce(std::max(1, m_nInitialDelay));
}

void CPPToolTip::HideTip()
{
    m_timerDelay.Stop();
    m_timerDisplay.Stop();
    m_timerWatch.Stop();
    if (m_pTipWindow && m_pTipWindow->IsShown())
        m_pTipWindow->Hide();
}

bool CPPToolTip::IsTipShown() const
{
    return m_pTipWindow && m_pTipWindow->IsShown();
}

wxString CPPToolTip::GetShownText() const
{
    return IsTipShown() ? m_pPanel->GetHtml() : wxString();
}

std::unique_ptr<CPPToolTip> CreateMatrixToolTip(wxWindow* pOwner, const CControlDrawing& drawing)
{
    auto pTip = std::make_unique<CPPToolTip>(drawing);
    pTip->Create(pOwner);
    pTip->SetEffectBk(2, 5);
    pTip->SetColorBk(0xFFFFFF, 0xFFFFFF, 0xEDE3E3);
    pTip->SetInitialDelay(200);
    pTip->SetDisplayTime(90000);
    pTip->SetMaxTipWidth(800);
    return pTip;
}
