#pragma once

#include "controls/ProgressDialog.h"

class CControlDrawing;
class COwnerdrawedStatic;
class wxAnimationCtrl;

// The progress window with an animated picture (GIF resource 231, "gif/231.gif" among the resources;
// without it the picture stays empty) and a framed message panel instead of a bar (template 246).
// Placed only when m_bPlaceBottomRight is set: the point is first pulled onto the work area (x becomes
// right edge - w + 1 when x + w passes the right edge, likewise y), then the top-left corner goes to
// (x - w, y - h).
class CProgressDialogGIF : public CProgressDialogBase
{
  public:
    CProgressDialogGIF(unsigned nCaptionID, const CControlDrawing& drawing);

    bool Create(wxWindow* pParent = nullptr);
    // Appends the text (ESC mark-up of the styled static text) to the panel.
    void AppendText(const wxString& strText);

    COwnerdrawedStatic* GetPanel() const { return m_pPanel; }
    wxAnimationCtrl* GetPicture() const { return m_pPicture; }

  protected:
    void Place() override;

  private:
    const CControlDrawing& m_drawing;
    COwnerdrawedStatic* m_pPanel = nullptr;
    wxAnimationCtrl* m_pPicture = nullptr;
};
