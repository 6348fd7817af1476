#pragma once

#include "controls/ProgressDialog.h"

class CControlDrawing;
class COwnerdrawedStatic;

// The progress window of image uploads (template 244): a framed log panel (control 1333) that callers
// fill line by line with the ESC mark-up of the styled static text, and "&Close" (id 2), which callers
// keep disabled while the upload runs. Close sets the cancel request and then sends WM_PROGRESS_CANCELLED
// (wParam 0, lParam 0) to the parent, which destroys and deletes the object. Placed like
// CProgressDialogMFE.
class CProgressUploadDialog : public CProgressDialogBase
{
  public:
    CProgressUploadDialog(unsigned nCaptionID, const CControlDrawing& drawing);

    bool Create(wxWindow* pParent = nullptr);
    // Appends the text to the panel, then (with bPump) empties the event queue so that the line shows at
    // once; without it the line shows when the running event loop next paints.
    void AppendText(const wxString& strText, bool bPump = true);
    void EnableCloseButton(bool bEnable);

    COwnerdrawedStatic* GetPanel() const { return m_pPanel; }

  protected:
    void Place() override;
    void OnCancel() override;
    // The upload runs on a worker thread and the log stays open after it until it is closed: no loop runs
    // while it stands, so closing the program does not wait for it (it goes with its owner).
    bool StandsForLoop() const override { return false; }

  private:
    const CControlDrawing& m_drawing;
    wxWindow* m_pParent = nullptr;
    COwnerdrawedStatic* m_pPanel = nullptr;
};
