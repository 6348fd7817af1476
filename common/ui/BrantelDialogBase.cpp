#include "common/ui/BrantelDialogBase.h"

#include "common/ui/WindowPlacer.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/Screens.h"
#include "platform/ui/TabOrder.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

CBrantelDialogBase::CBrantelDialogBase(wxWindow* pParent, const wxString& strTitle, long nStyle,
                                       wxWindowID nId)
{
    Create(pParent, strTitle, nStyle, nId);
}

CBrantelDialogBase::~CBrantelDialogBase()
{
    if (IsShown())
        SavePlacement();
}

bool CBrantelDialogBase::Create(wxWindow* pParent, const wxString& strTitle, long nStyle, wxWindowID nId)
{
    if (!wxDialog::Create(pParent, nId, strTitle, wxDefaultPosition, wxDefaultSize, nStyle))
        return false;
    Init();
    return true;
}

void CBrantelDialogBase::Init()
{
    // Shown at once rather than when the window manager has told the frame's size: the toolkit then keeps
    // the client size when the frame comes (and, deferred, would keep the outer size and squeeze the
    // controls by the title bar's height).
    m_deferShow = false;
    SetBackgroundColour(ToWxColour(kBackground));
    SetEscapeId(IDCANCEL);
    SetAffirmativeId(IDOK);
    Bind(wxEVT_BUTTON, &CBrantelDialogBase::OnOK, this, IDOK);
    Bind(wxEVT_BUTTON, &CBrantelDialogBase::OnCancel, this, IDCANCEL);
    // A button with the toolkit's cancel id (the Close button of a sheet) cancels as well.
    Bind(wxEVT_BUTTON, &CBrantelDialogBase::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CBrantelDialogBase::OnCloseWindow, this);
    // Escape: the dialog's Cancel (or Close) button when it has an enabled one, else the close box. The
    // toolkit only looks for a button with the escape id, so dialogs whose cancelling button has the
    // toolkit's id, or that only have a Close button, would keep Escape. A dialog that gave Escape to
    // another button keeps the toolkit's handling.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers() || GetEscapeId() != IDCANCEL) {
            event.Skip();
            return;
        }
        for (const int nId : {IDCANCEL, static_cast<int>(wxID_CANCEL)})
            if (EmulateButtonClickIfPresent(nId))
                return;
        Close();
    });
}

void CBrantelDialogBase::SetPlacementSection(CIniProfile& store, const std::string& strSection, bool bSize)
{
    m_pStore = &store;
    m_strSection = strSection;
    m_bSize = bSize;
}

int CBrantelDialogBase::DoModal()
{
    return ShowModal();
}

bool CBrantelDialogBase::Show(bool bShow)
{
    if (bShow && !m_bPlaced) {
        m_bPlaced = true;
        if (m_bGrowToContents)
            GrowToContents();
        if (!m_strSection.empty())
            ApplyWindowPlacement(this, m_pStore, m_strSection, m_bSize, GetVirtualScreenRect());
        else if (!m_bOwnPlace) // not remembered: centred on the owner (the screen without one) at every
                               // opening
            CentreWindowOnParent(this);
        else
            FitWindowIntoWorkArea(this);
    } else if (!bShow && IsShown()) {
        SavePlacement();
    }
    return wxDialog::Show(bShow);
}

void CBrantelDialogBase::GrowToContents()
{
    // Only a side the window was fitted on (its size there is its minimum) follows its controls.
    wxSizer* pSizer = GetSizer();
    const wxSize minSize = GetMinSize();
    if (!pSizer || minSize == wxDefaultSize)
        return;
    const wxSize size = GetSize();
    if (size.x > minSize.x && size.y > minSize.y)
        return;
    const wxSize client = GetClientSize();
    const wxSize fitting = pSizer->ComputeFittingClientSize(this);
    const wxSize grow(size.x <= minSize.x ? std::max(0, fitting.x - client.x) : 0,
                      size.y <= minSize.y ? std::max(0, fitting.y - client.y) : 0);
    if (grow == wxSize(0, 0))
        return;
    SetMinSize(minSize + grow);
    SetClientSize(client + grow);
}

void CBrantelDialogBase::DoSetSize(int nX, int nY, int nWidth, int nHeight, int nSizeFlags)
{
    // Centring (wxWindow::Centre moves with wxSIZE_ALLOW_MINUS_ONE) is no place of its own: the first show
    // centres again once the window manager's frame is known.
    if (!m_bPlaced && (nX != wxDefaultCoord || nY != wxDefaultCoord) &&
        !(nSizeFlags & wxSIZE_ALLOW_MINUS_ONE))
        m_bOwnPlace = true;
    wxDialog::DoSetSize(nX, nY, nWidth, nHeight, nSizeFlags);
    // A size given before the window manager's frame comes (SetClientSize ends here too) is kept through it.
    KeepClientSizeUntilFramed(this);
}

void CBrantelDialogBase::InitDialog()
{
    wxDialog::InitDialog();
    if (IsShown())
        KeepFocusOnAControl(this);
}

void CBrantelDialogBase::SavePlacement()
{
    if (!m_strSection.empty())
        StoreWindowPlacement(this, m_pStore, m_strSection, m_bSize);
}

void CBrantelDialogBase::EndDialog(int nCode)
{
    if (IsModal()) {
        EndModal(nCode);
    } else {
        SetReturnCode(nCode);
        Hide();
    }
}

wxSizer* CBrantelDialogBase::CreateButtonRow(int nButtons)
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->AddStretchSpacer();
    wxButton* pDefault = nullptr;
    const auto add = [&](int nId, const wxString& strLabel) {
        auto* pButton = new wxButton(this, nId, strLabel);
        if (pRow->GetItemCount() > 1)
            pRow->AddSpacer(6);
        pRow->Add(pButton);
        if (!pDefault)
            pDefault = pButton;
    };
    if (nButtons & BUTTON_OK)
        add(IDOK, "&OK");
    if (nButtons & BUTTON_CANCEL)
        add(IDCANCEL, "&Cancel");
    if (nButtons & BUTTON_CLOSE)
        add(IDOK, "&Close");
    if (pDefault && pDefault->GetId() == IDOK)
        pDefault->SetDefault();
    return pRow;
}

void CBrantelDialogBase::OnOK(wxCommandEvent&)
{
    if (Validate() && TransferDataFromWindow())
        EndDialog(IDOK);
}

void CBrantelDialogBase::OnCancel(wxCommandEvent&)
{
    EndDialog(IDCANCEL);
}

void CBrantelDialogBase::OnCloseWindow(wxCloseEvent&)
{
    wxCommandEvent cancel(wxEVT_BUTTON, IDCANCEL);
    cancel.SetEventObject(this);
    OnCancel(cancel);
}
