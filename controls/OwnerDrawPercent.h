#pragma once

#include "common/ui/Colors.h"
#include "controls/DefaultSettings.h"
#include "controls/OwnerDrawnControl.h"

#include <vector>

// A tiny level bar with a percentage under it: the bar is filled with the owner's brush colour of its
// level and is 24 pixels wide at 100 %; level -1 shows the text alone. Until the owner has set its
// colours the bar is drawn in a neutral grey.
class COwnerDrawPercent : public COwnerDrawnControl
{
  public:
    COwnerDrawPercent(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, const wxPoint& pos,
                      const wxSize& size);

    void Draw(wxDC& dc, const wxRect& rect) override;

    // The level colours (the owner's table, copied).
    void SetBrushes(const std::vector<COLORREF>& aColors) { m_aBrushColors = aColors; }
    // Stores both and repaints at once when either changed.
    void SetValue(int nLevel, double dPercent);
    int GetLevel() const { return m_nLevel; }
    double GetPercent() const { return m_dPercent; }
    wxString GetText() const;
    int GetPaintCount() const { return m_nPaintCount; }
    // The settings it formats numbers with (they outlive the control); the defaults until set.
    void SetSettings(const CAppSettings& settings) { m_pSettings = &settings; }

  private:
    const CAppSettings* m_pSettings = &DefaultAppSettings();
    int m_nLevel = 0;
    double m_dPercent = 100.0;
    std::vector<COLORREF> m_aBrushColors;
    int m_nPaintCount = 0;
};
