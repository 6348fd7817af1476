// The main dialog's controls: creation, pictures and tooltips, and the template arrangement from which
// the anchoring is measured.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/MainBoardEntry.h"
#include "app/MainDialogControls.h"
#include "app/MainPlayerRows.h"
#include "app/MainResults.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/SpezialComboBox.h"
#include "controls/model/EditFieldRules.h"
#include "common/CardText.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/tooltip.h>

#include <algorithm>

namespace {
// Pixels of the template arrangement.
constexpr int kMargin = kMainDialogMargin;
constexpr int kGap = kMainDialogGap;
constexpr int kBlockGap = 10;
constexpr int kEvaluateWidth = 150;
constexpr int kInitialResultPanel = 200;

void ArrangeTabOrder(std::vector<wxWindow*> aOrder, const std::vector<wxWindow*>& aMore)
{
    // Tab follows the board line as it reads, street by street (the controls were made kind by kind), then
    // the evaluation block and the result panel.
    aOrder.insert(aOrder.end(), aMore.begin(), aMore.end());
    for (size_t i = 1; i < aOrder.size(); ++i)
        aOrder[i]->MoveAfterInTabOrder(aOrder[i - 1]);
}
} // namespace

void CBrantelDlg::CreateControls()
{
    m_pRows->CreateControls();
    m_pBoard->CreateControls();
    m_pResults->CreateControls();
    ArrangeTabOrder(m_pBoard->GetTabOrder(), m_pResults->GetTabOrder());
    m_pBoard->NameControlsForReaders();
    m_pResults->NameControlsForReaders();
    m_pRows->NameControlsForReaders();
    NameButtonsFromTips(this);
}

void CBrantelDlg::ArrangeTemplate()
{
    const CMainPlayerRows::Metrics rows = m_pRows->Measure();
    const int hEdit = rows.nEditHeight;
    const wxSize szButton = rows.szButton;
    const wxSize szCheck = rows.szCheck;
    const int hLabel = rows.nLabelHeight;
    const int nPitch = rows.nPitch;
    const int bw = szButton.x;

    // Board line: everything from the board-manager button to the river's random button.
    const int yBoard = m_pRows->GetBottom() + kGap * 2;
    const wxSize szCards = m_pBoard->Measure().szCards;
    const int hBoard = std::max({nPitch, szCards.y + kGap});
    const int bx = m_pBoard->PlaceBoardLine(kMargin, yBoard, hBoard, szButton, szCheck, hEdit, hLabel);
    const int nWidth = std::max(m_pRows->GetTemplateWidth(), bx - kBlockGap + kMargin);

    // The range fields take up whatever the board line adds to the width.
    m_pRows->Place(nWidth - m_pRows->GetTemplateWidth());

    // Dead cards, the evaluation block at the right, "Clear all" and "Results" at the left.
    const int yDead = yBoard + hBoard + kGap;
    const wxSize szModes = m_pResults->GetModeSize();
    const int wRadio = szModes.x;
    const int hRadio = std::max(szModes.y, nPitch);
    const int xRight = nWidth - kMargin;
    const int wBlock = std::max({wRadio, kEvaluateWidth, m_pResults->GetEvaluateSize().x});
    // Each of the two rows is as high as its highest control, so that the rows do not overlap.
    const int hDeadRow = std::max({hRadio, nPitch, hEdit, szButton.y});
    const int hCardsRow = std::max(hRadio, szCards.y);
    const int yDeadCards = yDead + hDeadRow;
    m_pResults->PlaceModes(xRight - wBlock, yDead, hDeadRow, yDeadCards, hCardsRow, wRadio);

    const int xDeadButtons = xRight - wBlock - kBlockGap - 2 * (bw + 1);
    m_pBoard->PlaceDeadRow(yDead, hDeadRow, yDeadCards, hCardsRow, xDeadButtons, szButton, szCheck, hEdit,
                           hLabel);

    const int yBottom = yDeadCards + hCardsRow + kGap;
    const int hBottom = m_pResults->PlaceButtons(kMargin, yBottom, xRight - wBlock, wBlock, szButton);

    const int nCompact = yBottom + hBottom + kMargin;
    const int nHeight = nCompact + kInitialResultPanel;
    m_pResults->PlaceInitialPanel(nWidth, kMargin, kInitialResultPanel);
    SetSize(nWidth, nHeight);
    m_nCompactWidth = nWidth;
    m_nCompactHeight = nCompact;
}

int CBrantelDlg::GetDefaultHeight() const
{
    return std::max(m_nCompactHeight + kInitialResultPanel, m_nResultLinesHeight);
}

void CBrantelDlg::ReadOptions()
{
    CBrantelApp* pApp = GetBrantelApp();
    CIniProfile* pProfile = pApp ? pApp->m_pIniProfile.get() : nullptr;
    if (pProfile) {
        m_pBoard->TickFlopFilterBox(pProfile->Read(Setting::FlopFilterChecked) != 0);
        pApp->Change(Setting::FlopFilterActive, m_pBoard->IsFlopFilterTicked() ? 1 : 0);
        m_nEvaluationStreet = pProfile->Read(Setting::EvaluationStreet);
        m_nClipboardFormat = std::clamp(pProfile->Read(Setting::ClipboardFormat), 0, 7);
        m_bEnumerateAll = pProfile->Read(Setting::EnumerateAll);
    }
    UpdateEvaluateCaption();
    UpdateCopyCaption();
    SetEnumerateAll(m_bEnumerateAll != 0);
    // The street read may add its notice to the result page.
    MeasureResultLines();
}

void CBrantelDlg::UpdateEvaluateCaption()
{
    m_pResults->SetEvaluateCaption(m_nEvaluationStreet);
}

void CBrantelDlg::UpdateCopyCaption()
{
    m_pResults->SetCopyCaption(m_nClipboardFormat);
}

void CBrantelDlg::ShowStartPage()
{
    m_pResults->ShowStartPage();
}

std::vector<wxWindow*> CBrantelDlg::GetBelowRowControls() const
{
    std::vector<wxWindow*> aControls = m_pBoard->GetControls();
    const std::vector<wxWindow*> aResults = m_pResults->GetBelowRowControls();
    aControls.insert(aControls.end(), aResults.begin(), aResults.end());
    return aControls;
}
