/*
 * Runs a three-page wizard and holds the data its pages share: the main window's ranges, the
 * current training and the answered questions. Back, Next and the start of a new training all go
 * through SetActivePage, which lets the current page store its state or refuse before the next one
 * is shown. The pages reach the shared data through the sheet pointer they get when they are
 * built. Both ways of closing end in Destroy, and the destructor then removes the pages first and
 * reports the closing to the main window last.
 */
#include "trainers/EquityTrainerSheet.h"

#include "common/StringIds.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "trainers/EquityTrainerIds.h"
#include "trainers/EquityTrainerPage1.h"
#include "trainers/EquityTrainerPage2.h"
#include "trainers/EquityTrainerPage3.h"
#include "trainers/model/EquityTrainerSetup.h"
#include "sharedobjects/WindowContext.h"

#include <wx/icon.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include <algorithm>

namespace {
const char* const s_pszEquityTrainerSheetSection = "EquityTrainer";
constexpr int s_nIcon = 100;
constexpr int s_nBackPicture = 3165;
constexpr int s_nNextPicture = 3164;
constexpr int s_nFinishPicture = 3467;
} // namespace

CEquityTrainerSheet::CEquityTrainerSheet(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Brantel - Equity trainer",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                             wxRESIZE_BORDER),
      m_context(context)
{
    const wxBitmap icon = LoadResourceBitmap(s_nIcon);
    // Without a usable picture the window simply keeps its default icon.
    if (icon.IsOk()) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(icon);
        SetIcon(programIcon);
    }
    m_pBook = new wxSimplebook(this, wxID_ANY);
    // The position in this array is the page number. The button logic and the cast in
    // SetMainRanges depend on this order.
    m_apPages = {new CEquityTrainerPage1(m_pBook, this), new CEquityTrainerPage2(m_pBook, this),
                 new CEquityTrainerPage3(m_pBook, this)};
    for (CEquityTrainerPage* pPage : m_apPages)
        m_pBook->AddPage(pPage, wxString());

    m_pBack =
        new CXPStyleButtonST(this, IDC_TRAINER_BACK, LoadResourceString(IDS_TRAINER_BACK), s_nBackPicture);
    m_pNext =
        new CXPStyleButtonST(this, IDC_TRAINER_NEXT, LoadResourceString(IDS_START_TRAINING), s_nNextPicture);
    m_pFinish = new CXPStyleButtonST(this, IDC_TRAINER_FINISH, LoadResourceString(IDS_START_NEW_TRAINING),
                                     s_nFinishPicture);
    m_pClose = new wxButton(this, wxID_CANCEL, LoadResourceString(IDS_TRAINER_CLOSE));
    // Next and Finish are as wide as their widest caption, so they do not jump between pages.
    int nWidest = 0;
    // Each caption is tried on Next itself, which is left showing the last one until
    // UpdateWizardButtons sets the caption for the page.
    for (int nId : {IDS_START_TRAINING, IDS_FINAL_RESULTS, IDS_START_NEW_TRAINING}) {
        m_pNext->SetLabel(LoadResourceString(nId));
        nWidest = std::max(nWidest, m_pNext->GetBestSize().x);
    }
    for (wxButton* pButton : {m_pNext, m_pFinish})
        pButton->SetMinSize(wxSize(nWidest, -1));

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    for (wxButton* pButton : {m_pBack, m_pNext, m_pFinish, m_pClose})
        pButtons->Add(pButton, 0, wxLEFT, 6);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pBook, 1, wxEXPAND | wxALL, 4);
    pSizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    pSizer->Add(pButtons, 0, wxEXPAND | wxALL, 8);
    // The fit comes after the button widths are set and while all four buttons are still shown, so
    // the minimum size taken from it has room for any combination of them.
    SetSizerAndFit(pSizer);
    SetMinSize(GetSize());

    Bind(wxEVT_BUTTON, &CEquityTrainerSheet::OnBack, this, IDC_TRAINER_BACK);
    Bind(wxEVT_BUTTON, &CEquityTrainerSheet::OnNext, this, IDC_TRAINER_NEXT);
    Bind(wxEVT_BUTTON, &CEquityTrainerSheet::OnStartNewTraining, this, IDC_TRAINER_FINISH);
    Bind(wxEVT_CLOSE_WINDOW, &CEquityTrainerSheet::OnCloseWindow, this);
    Bind(wxEVT_ICONIZE, &CEquityTrainerSheet::OnIconize, this);

    SetPlacementSection(m_context.Store(), s_pszEquityTrainerSheetSection, true);
    m_pBook->SetSelection(0);
    // The book does not call OnSetActive by itself. SetActivePage is not used here because it
    // would first ask page 0, already selected, for permission to leave.
    m_apPages[0]->OnSetActive();
}

// Left to the base classes, the children would be deleted only after this class's members had
// ended, while pages may still write to them.
CEquityTrainerSheet::~CEquityTrainerSheet()
{
    // The pages store their settings through the sheet as they go: they go while it is whole.
    DestroyChildren();
    RemoveAllEntries();
    PostPrivateMessage(m_context.MainWindow().GetWindow(), WM_TRAINER_CLOSED);
}

// Packs the filled rows together and remembers where each came from. With only rows 1 and 4
// filled, the count becomes 2 and the positions are 1 and 4. Slots past the count are not cleared,
// so readers must stop at the count. The argument must point to kMaxRanges strings.
void CEquityTrainerSheet::SetMainRanges(const wxString astrRanges[kMaxRanges])
{
    m_nMainRangeCount = 0;
    for (int nSlot = 0; nSlot < kMaxRanges; ++nSlot) {
        if (astrRanges[nSlot].empty())
            continue;
        m_astrMainRanges[static_cast<size_t>(m_nMainRangeCount)] =
            NormaliseMainRangeText(ToUtf8(astrRanges[nSlot]));
        m_anMainPositions[static_cast<size_t>(m_nMainRangeCount)] = nSlot;
        ++m_nMainRangeCount;
    }
    // The page is refreshed last, once texts, positions and count agree.
    static_cast<CEquityTrainerPage1*>(GetPage(0))->ShowMainRanges();
}

int CEquityTrainerSheet::GetActivePageIndex() const
{
    return m_pBook->GetSelection();
}

// Returns null for a number outside the pages. SetActivePage relies on this to turn down a step
// before the first page or past the last.
CEquityTrainerPage* CEquityTrainerSheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < kPageCount ? m_apPages[static_cast<size_t>(nPage)] : nullptr;
}

// The order matters: the old page is asked while it is still selected, then the book switches,
// then the new page is activated and can already read its own index. A refusal leaves everything
// as it was.
bool CEquityTrainerSheet::SetActivePage(int nPage)
{
    CEquityTrainerPage* pNew = GetPage(nPage);
    CEquityTrainerPage* pOld = GetPage(GetActivePageIndex());
    if (!pNew || (pOld && !pOld->OnKillActive()))
        return false;
    // ChangeSelection, unlike SetSelection, sends no page-change events.
    m_pBook->ChangeSelection(static_cast<size_t>(nPage));
    pNew->OnSetActive();
    return true;
}

void CEquityTrainerSheet::UpdateWizardButtons()
{
    // Calls that arrive before the constructor has created all four buttons are ignored.
    if (!m_pBack || !m_pNext || !m_pFinish || !m_pClose)
        return;
    const int nPage = GetActivePageIndex();
    m_pClose->SetLabel(LoadResourceString(IDS_TRAINER_CLOSE));
    // Page 0 shows Next, page 1 shows Back and Next, and page 2 shows Finish; Close stays
    // throughout.
    m_pBack->Show(nPage == 1);
    m_pNext->Show(nPage != 2);
    m_pFinish->Show(nPage == 2);
    if (nPage == 0) {
        m_pNext->SetLabel(LoadResourceString(IDS_START_TRAINING));
        // The cast holds because the constructor creates Next as a CXPStyleButtonST, although the
        // member is a plain wxButton.
        static_cast<CXPStyleButtonST*>(m_pNext)->SetBitmapResource(s_nNextPicture);
    } else if (nPage == 1) {
        m_pNext->SetLabel(LoadResourceString(IDS_FINAL_RESULTS));
        static_cast<CXPStyleButtonST*>(m_pNext)->SetBitmapResource(s_nFinishPicture);
    }
    // Hidden buttons give up their place in the row only when the sizer runs again.
    Layout();
}

void CEquityTrainerSheet::AddTrainingEntry(const std::string& strCards, const std::string& strBoard,
                                           double dEstimated, double dEquity)
{
    CTrainingEntry entry;
    // Taken before the entry is added, so numbering starts at 0 and starts again there after
    // RemoveAllEntries.
    entry.m_nIndex = GetEntryCount();
    entry.m_strCards = strCards;
    entry.m_strBoard = strBoard;
    entry.m_dEstimated = dEstimated;
    entry.m_dEquity = dEquity;
    m_entries.push_back(std::move(entry));
}

void CEquityTrainerSheet::OnBack(wxCommandEvent&)
{
    SetActivePage(GetActivePageIndex() - 1);
}

void CEquityTrainerSheet::OnNext(wxCommandEvent&)
{
    SetActivePage(GetActivePageIndex() + 1);
}

void CEquityTrainerSheet::OnStartNewTraining(wxCommandEvent&)
{
    // Only changes the page; the answered questions are not cleared here.
    SetActivePage(0);
}

void CEquityTrainerSheet::OnCancel(wxCommandEvent&)
{
    // Destroy postpones the deletion of a top-level window, so this handler can still return
    // normally.
    Destroy();
}

void CEquityTrainerSheet::OnCloseWindow(wxCloseEvent&)
{
    Destroy();
}

void CEquityTrainerSheet::OnIconize(wxIconizeEvent& event)
{
    // Restoring the trainer brings the main window back as well.
    if (!event.IsIconized())
        if (auto* pMain = dynamic_cast<wxTopLevelWindow*>(m_context.MainWindow().GetWindow());
            pMain && pMain->IsIconized())
            pMain->Iconize(false);
    // Lets the default handling of the event run as well.
    event.Skip();
}
