// The main dialog's HTML tooltips: the range fields, the random-flop button and the folded-range picture
// get their texts when they are about to be shown.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/MainPlayerRows.h"
#include "app/MainBoardEntry.h"
#include "app/model/MainDialogTooltips.h"
#include "common/StringIds.h"
#include "controls/InputWithBackground.h"
#include "controls/PPToolTip.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/statbmp.h>

namespace {
// The delay and the display time are in milliseconds, the width in pixels.
constexpr int kInitialDelay = 500;
constexpr int kDisplayTime = 20000;
constexpr int kTipWidth = 560;
} // namespace

void CBrantelDlg::InstallTooltips()
{
    m_pTooltip = std::make_unique<CPPToolTip>(GetWindowContext().Drawing());
    m_pTooltip->Create(this);
    m_pTooltip->SetEffectBk(2, 5);
    m_pTooltip->SetColorBk(0xFFFFFF, 0xFFFFFF, 0xEDE3E3);
    m_pTooltip->SetInitialDelay(kInitialDelay);
    m_pTooltip->SetDisplayTime(kDisplayTime);
    m_pTooltip->SetMaxTipWidth(kTipWidth);
    // Their texts come when they are shown.
    m_pRows->AddTooltipTools(*m_pTooltip, kFoldedPictureTooltip);
    m_pBoard->AddTooltipTools(*m_pTooltip);
    // The display event is bound to the dialog itself, so the tips of the rows and of the board
    // both come through OnTooltipDisplay.
    Bind(WM_TOOLTIP_DISPLAY, &CBrantelDlg::OnTooltipDisplay, this);
}

wxString CBrantelDlg::BuildTooltipText(int nToolId)
{
    // The fields are read anew for each tip, so the text follows what stands in the dialog at that
    // moment.
    const MainDialogInput input = ReadInput();
    // The range fields have consecutive ids, one per row: IDC_RANGE + 2 is row 2. An id outside
    // this block falls through to the test for the flop button.
    if (nToolId >= IDC_RANGE && nToolId < IDC_RANGE + kPlayerRows) {
        const int nRow = nToolId - IDC_RANGE;
        RangeTooltipSettings settings;
        // Without an application object the settings keep their defaults.
        if (const CBrantelApp* pApp = GetBrantelApp()) {
            settings.strRandom = pApp->m_strRandom;
            settings.nDecimalsPercentages = pApp->m_nDecimalsPercentages;
            settings.bCardRemovalEffect = pApp->m_nCardRemovalEffect != 0;
            settings.ranking = pApp->GetRankingChoice();
        }
        // A text missing from the resources leaves the default line of the settings in place.
        if (wxString strLine; FindResourceString(IDS_TIP_HAND_LINE, strLine))
            settings.strHandLine = ToUtf8(strLine);
        if (wxString strLine; FindResourceString(IDS_TIP_RANGE_LINE, strLine))
            settings.strRangeLine = ToUtf8(strLine);
        return ToWx(BuildRangeTooltip(input, nRow, CollectKnownCards(KNOWN_ALL, nRow), settings));
    }
    // While the flop filter is open the button gets no built text and the empty string below is
    // returned.
    if (nToolId == IDC_FLOP_RANDOM && !m_pBoard->IsFlopFilterOpen())
        return ToWx(BuildRandomFlopTooltip(m_pBoard->GetFlopFilterInput(), m_nKnownCardCount));
    return wxString();
}

void CBrantelDlg::OnTooltipDisplay(CPPToolTipDisplayEvent& event)
{
    // The folded picture is answered first because BuildTooltipText has no text for its id and
    // would return an empty one.
    if (event.m_nToolId == IDC_FOLD_HEADER) {
        event.m_strText = kFoldedPictureTooltip;
        return;
    }
    const wxString strText = BuildTooltipText(event.m_nToolId);
    // An empty text leaves the tool's own (none for the range fields: no tip).
    if (!strText.empty())
        event.m_strText = strText;
}
