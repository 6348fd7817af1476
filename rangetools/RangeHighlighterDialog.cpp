/*
 * Paces the requests a pop-up sends to its owner: a timer counts towards an interval set by the
 * slider, and a message is posted when the interval has passed or the button is clicked.
 * CreateModeless builds the controls, loads the settings and ends in ApplyOneClickMode, which
 * chooses between timer and button. Every way of closing runs through Finish, which saves the
 * settings and reports the end; the window itself stays until the owner destroys it.
 */
#include "rangetools/RangeHighlighterDialog.h"

#include "common/IniProfile.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/Screens.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

namespace {

// [RangeHighlighter] keys ("UseOneClilckButton" is the key's stored spelling).
constexpr const char* kSection = "RangeHighlighter";
constexpr const char* kKeySpeed = "Speed";                 // 1
constexpr const char* kKeyOneClick = "UseOneClilckButton"; // 0
constexpr int kTimerId = 4711;
// Both the timer's period and the amount OnTimer adds per event, so the two cannot drift apart
// when it is changed.
constexpr int kStepMs = 20;

CIniProfile* Ini(CWindowContext& context)
{
    // A borrowed pointer that may be null; callers then keep their defaults or skip saving.
    return context.Shared().m_pIniProfile.get();
}

} // namespace

CRangeHighlighterDialog::CRangeHighlighterDialog(wxWindow* pOwner, CWindowContext& context)
    : m_context(context), m_pOwner(pOwner), m_timer(this, kTimerId)
{
}

bool CRangeHighlighterDialog::CreateModeless()
{
    if (!wxDialog::Create(m_pOwner, 256, "Range highlighter", wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxCLOSE_BOX))
        return false;
    SetBackgroundColour(wxColour(0xF5, 0xF5, 0xF5));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    m_pProgress = new wxGauge(this, IDC_HL_PROGRESS, 500, wxDefaultPosition, wxSize(220, 12));
    pSizer->Add(m_pProgress, 0, wxEXPAND | wxALL, 6);
    auto* pPace = new wxBoxSizer(wxHORIZONTAL);
    pPace->Add(new wxStaticText(this, IDC_HL_SLOW, "slow"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pSlider = new wxSlider(this, IDC_HL_SLIDER, 20, 1, 20);
    pPace->Add(m_pSlider, 1, wxALIGN_CENTER_VERTICAL);
    pPace->Add(new wxStaticText(this, IDC_HL_FAST, "fast"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pSizer->Add(pPace, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    m_pOneClick = new wxCheckBox(this, IDC_HL_ONE_CLICK, "&Use 'one click' button");
    pSizer->Add(m_pOneClick, 0, wxALL, 6);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, IDC_HL_NEXT, "&Show next weighted range"), 0, wxRIGHT, 4);
    pButtons->Add(new wxButton(this, IDC_HL_STOP, "Stop && &Close"), 0);
    pSizer->Add(pButtons, 0, wxALL, 6);
    SetSizerAndFit(pSizer);
    SetEscapeId(IDC_HL_STOP);

    const CIniProfile* pIni = Ini(m_context);
    m_nSpeed = pIni ? pIni->GetInt(kSection, kKeySpeed, m_nSpeed) : m_nSpeed;
    // The slider runs against the stored pace: 1 (shortest interval) sits at 20, the "fast" end,
    // and 20 sits at 1. OnSliderReleased applies the same 21 - x to get back.
    m_pSlider->SetValue(21 - m_nSpeed);
    m_pOneClick->SetValue(pIni && pIni->GetInt(kSection, kKeyOneClick, 0) != 0);
    // One gauge unit is one millisecond, so pace 3 gives a range of 1500. The lower bound of 1
    // keeps the range positive whatever number was stored.
    m_pProgress->SetRange(std::max(1, m_nSpeed * 500));

    if (m_nPosX != -1 && m_nPosY != -1) {
        const wxRect screen = GetVirtualScreenRect();
        const wxSize size = GetSize();
        int x = m_nPosX - size.x / 2, y = m_nPosY;
        if (x + size.x > screen.GetRight() + 1)
            x = screen.GetRight() + 1 - size.x + 1;
        if (y + size.y > screen.GetBottom() + 1)
            y = screen.GetBottom() + 1 - size.y + 1;
        Move(x, y + 5);
    }
    Bind(wxEVT_TIMER, &CRangeHighlighterDialog::OnTimer, this, kTimerId);
    m_pSlider->Bind(wxEVT_SCROLL_THUMBRELEASE, &CRangeHighlighterDialog::OnSliderReleased, this);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyOneClickMode(); }, IDC_HL_ONE_CLICK);
    Bind(wxEVT_BUTTON, &CRangeHighlighterDialog::OnNext, this, IDC_HL_NEXT);
    Bind(wxEVT_BUTTON, &CRangeHighlighterDialog::OnStop, this, IDC_HL_STOP);
    Bind(wxEVT_CLOSE_WINDOW, &CRangeHighlighterDialog::OnClose, this);
    ApplyOneClickMode();
    return true;
}

void CRangeHighlighterDialog::ApplyOneClickMode()
{
    const bool bOneClick = m_pOneClick->GetValue();
    FindWindow(IDC_HL_NEXT)->Enable(bOneClick);
    for (int nId : {IDC_HL_PROGRESS, IDC_HL_SLOW, IDC_HL_FAST, IDC_HL_SLIDER})
        FindWindow(nId)->Enable(!bOneClick);
    // Restarting the timer leaves m_nElapsed alone, so after one-click mode the count goes on from
    // where it stopped.
    if (bOneClick)
        m_timer.Stop();
    else
        m_timer.Start(kStepMs);
}

// Counts timer steps and posts a request each time the interval has passed. The owner's handling runs
// from the normal event loop; the timer does not empty the queue itself.
void CRangeHighlighterDialog::OnTimer(wxTimerEvent&)
{
    m_nElapsed += kStepMs;
    // The comparison is strict: at pace 1 the count of 500 still passes and the request goes out
    // at 520, the 26th step.
    if (m_nElapsed > m_nSpeed * 500) {
        m_nElapsed = 0;
        if (m_pOwner)
            PostPrivateMessage(m_pOwner, WM_HIGHLIGHTER_TICK);
    }
    m_pProgress->SetValue(std::min(m_nElapsed, m_pProgress->GetRange()));
}

void CRangeHighlighterDialog::OnSliderReleased(wxScrollEvent& event)
{
    event.Skip();
    m_nSpeed = 21 - m_pSlider->GetValue();
    m_pProgress->SetRange(m_nSpeed * 500);
    m_pProgress->SetValue(0);
    // The count restarts with the new pace, so the next request comes after one whole new
    // interval.
    m_nElapsed = 0;
}

void CRangeHighlighterDialog::OnNext(wxCommandEvent&)
{
    if (m_pOwner)
        PostPrivateMessage(m_pOwner, WM_HIGHLIGHTER_TICK);
}

void CRangeHighlighterDialog::Finish()
{
    // The window outlives this call until the owner acts, so a second click or close can arrive;
    // the flag keeps the settings and the closing message to one round.
    if (m_bFinished)
        return;
    m_bFinished = true;
    if (CIniProfile* pIni = Ini(m_context)) {
        pIni->WriteInt(kSection, kKeyOneClick, m_pOneClick->GetValue() ? 1 : 0);
        pIni->WriteInt(kSection, kKeySpeed, m_nSpeed);
    }
    m_timer.Stop();
    if (m_pOwner)
        PostPrivateMessage(m_pOwner, WM_HIGHLIGHTER_CLOSED);
}

void CRangeHighlighterDialog::OnStop(wxCommandEvent&)
{
    Finish();
}

void CRangeHighlighterDialog::OnClose(wxCloseEvent&)
{
    Finish();
}
