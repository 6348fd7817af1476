/*
 * Opens the progress window and the name prompt through two replaceable function objects shared by
 * the whole program. Each public call uses the installed replacement when there is one and
 * otherwise the built-in dialog, so callers need not know which of them answered. The adapter
 * class lets the program's progress dialog serve behind the abstract interface.
 */
#include "controls/RangeTreeDialogs.h"

#include "controls/NameInputDialog.h"
#include "controls/ProgressDialog.h"
#include "platform/ui/DialogIds.h"

#include <utility>

namespace {

RangeTreeProgressOpener s_progressOpener;
RangeTreeNameAsker s_nameAsker;

// The program's progress dialog behind the range tree's progress interface.
class CRangeTreeProgressDialog : public CRangeTreeProgress
{
  public:
    explicit CRangeTreeProgressDialog(const RangeTreeProgressRequest& request)
        : m_dialog(unsigned(request.nCaptionId))
    {
        // The placement point is set here, so the dialog has it before Create is called.
        m_dialog.m_nPlaceX = request.nPlaceX;
        m_dialog.m_nPlaceY = request.nPlaceY;
    }
    bool Create(const RangeTreeProgressRequest& request)
    {
        return m_dialog.Create(request.pParent, request.bTopmost);
    }

    void SetRange(int nLower, int nUpper) override { m_dialog.SetRange(nLower, nUpper); }
    int SetPos(int nPos) override { return m_dialog.SetPos(nPos); }
    bool CheckCancelButton() override { return m_dialog.CheckCancelButton(); }

  private:
    CProgressDialog m_dialog;
};

std::unique_ptr<CRangeTreeProgress> OpenDefaultProgress(const RangeTreeProgressRequest& request)
{
    auto pProgress = std::make_unique<CRangeTreeProgressDialog>(request);
    // On failure the adapter and its dialog go with pProgress, and null tells the caller to work
    // without one.
    if (!pProgress->Create(request))
        return nullptr;
    return pProgress;
}

bool AskDefaultName(RangeTreeNameRequest& request)
{
    CNameInputDialog dialog(request.pParent);
    dialog.m_strCaption = request.strCaption;
    dialog.m_strPrompt = request.strPrompt;
    dialog.m_strName = request.strName;
    dialog.m_nPlaceX = request.nPlaceX;
    dialog.m_nPlaceY = request.nPlaceY;
    // A cancelled prompt leaves request.strName at the proposed name.
    if (dialog.DoModal() != IDOK)
        return false;
    request.strName = dialog.m_strName;
    return true;
}

} // namespace

std::unique_ptr<CRangeTreeProgress> OpenRangeTreeProgress(const RangeTreeProgressRequest& request)
{
    return s_progressOpener ? s_progressOpener(request) : OpenDefaultProgress(request);
}

RangeTreeProgressOpener SetRangeTreeProgressOpener(RangeTreeProgressOpener opener)
{
    // Handing back the old opener lets a test restore it afterwards.
    return std::exchange(s_progressOpener, std::move(opener));
}

bool AskRangeTreeName(RangeTreeNameRequest& request)
{
    return s_nameAsker ? s_nameAsker(request) : AskDefaultName(request);
}

RangeTreeNameAsker SetRangeTreeNameAsker(RangeTreeNameAsker asker)
{
    return std::exchange(s_nameAsker, std::move(asker));
}
