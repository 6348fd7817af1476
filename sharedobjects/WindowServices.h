#pragma once

#include <wx/gdicmn.h>

#include <array>
#include <cstdint>
#include <string>

using COLORREF = std::uint32_t;

class CHandHistoryParserPool;
struct HeatmapFilter;
class wxBrush;
class wxWindow;

// A hand list opened for another window (the EV window's hand histories): refilled when its pool took a
// new file. The window destroys itself; its owner hears of it by the list's closing message.
class CHandListWindow
{
  public:
    virtual wxWindow* GetListWindow() = 0;
    // Refills the list from its pool and names the file in the caption.
    virtual void UpdateList() = 0;

  protected:
    ~CHandListWindow() = default;
};

// The heat map as a hand-range window opens it: the ranges (the hero's first), the known cards and the
// main-window row it was opened for (10 and more: none).
struct HeatmapOpening
{
    std::array<std::string, 10> astrRanges;
    std::string strBoard;
    std::string strDead;
    int nPosition = 10;
    bool bUsePlayability = false;
};

// What the windows of the subsystems take from the program besides the shared objects and settings: the
// screen, the weight brushes, window placement, and the windows of other subsystems they open (those
// subsystems stand above them, so only the program can create their windows). The program's application
// object implements it; window tests use a stand-in. Windows reach it through their window context
// (sharedobjects/WindowContext.h). User-interface thread only.
class CWindowServices
{
  public:
    CWindowServices() = default;
    virtual ~CWindowServices() = default;
    CWindowServices(const CWindowServices&) = delete;
    CWindowServices& operator=(const CWindowServices&) = delete;

    // The union of the work areas of all monitors at start-up, screen coordinates; empty when unknown.
    virtual wxRect GetVirtualScreen() const = 0;

    // Weight brush nIndex (0-1325) of the current weighting theme; an invalid brush before start-up.
    virtual const wxBrush& GetWeightBrush(int nIndex) const = 0;
    // Re-creates the 1326 weight brushes from 1326 colours; null does nothing.
    virtual void CreateWeightBrushes(const COLORREF* pColors) = 0;

    // Places a top-level window from its section of the settings (with bSize also its size), and writes
    // its placement back. Null does nothing.
    virtual void RestoreWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize) = 0;
    virtual void SaveWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize) = 0;

    // The equity graph of the ranges (the hero's in row nPlayer) on the known cards, modal over pParent.
    virtual void ShowEquityGraph(wxWindow* pParent, const std::array<std::string, 10>& ranges,
                                 const std::string& strBoard, const std::string& strDead, int nPlayer) = 0;
    // The equity calculator, modal over pParent with its top-left corner at ptAt, remembering its input
    // in strSection. True with the equity (percent) in dResult when the user took one.
    virtual bool AskEquity(wxWindow* pParent, const std::string& strSection, const wxPoint& ptAt,
                           double& dResult) = 0;
    // The heat map, modal over pParent; true with the bounds the user chose in filter on OK.
    virtual bool ChooseHeatmapBounds(wxWindow* pParent, const HeatmapOpening& opening,
                                     HeatmapFilter& filter) = 0;
    // A new modeless hand list for the EV calculation (its captions and take button say so) of pPool (which
    // outlives it) reporting to pOwner, placed from strSection; null when it could not be made.
    virtual CHandListWindow* OpenEVHandList(CHandHistoryParserPool* pPool, const std::string& strSection,
                                            wxWindow* pOwner) = 0;
};
