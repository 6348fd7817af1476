#include "analysis/FlopRankButton.h"

#include "common/ui/Drawing.h"
#include "controls/GridFocus.h"
#include "platform/ui/Accessible.h"

namespace {
const char* const s_apszRanks[13] = {"Ace",   "King", "Queen", "Jack", "Ten",   "Nine", "Eight",
                                     "Seven", "Six",  "Five",  "Four", "Three", "Two"};

// The rank buttons of one block (unpaired, paired, trips) share the hundreds of their ids.
bool IsRankButtonOfBlock(wxWindow* pWindow, int nBlockOf)
{
    return dynamic_cast<CFlopRankButton*>(pWindow) != nullptr && pWindow->GetId() / 100 == nBlockOf / 100;
}
} // namespace

CFlopRankButton::CFlopRankButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, int nRank,
                                 int nRow)
    : COwnerDrawnControl(drawing), m_nRank(nRank), m_nRow(nRow)
{
    // The rank buttons of a block are one keyboard stop: Tab enters and leaves them at once, the arrow keys
    // move between them and Space presses one.
    EnableKeyboard();
    Create(pParent, nId, wxDefaultPosition, wxSize(15, 20), wxWANTS_CHARS);
    SetMinSize(wxSize(15, 20));
    Bind(wxEVT_KEY_DOWN, &CFlopRankButton::OnKeyDown, this);
}

void CFlopRankButton::Draw(wxDC& dc, const wxRect& rect)
{
    DrawCardFace(CARD_FACE_CARD, dc, Drawing().Fonts(), m_nRank, m_nRow, rect.x, rect.y, 15, 20, m_bSelected,
                 m_bLookEnabled);
}

void CFlopRankButton::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        const int nId = GetId();
        LeaveGrid(this, !event.ShiftDown(),
                  [nId](wxWindow* pWindow) { return IsRankButtonOfBlock(pWindow, nId); });
        return;
    }
    event.Skip();
}

void CFlopRankButton::OnClick()
{
    wxCommandEvent command(wxEVT_BUTTON, GetId());
    command.SetEventObject(this);
    wxPostEvent(GetParent(), command);
}

void CFlopRankButton::UpdateAccessible()
{
    SetAccessibleRole(this, "table cell");
    const wxString strName = wxString::Format("%s, card %d", s_apszRanks[m_nRank % 13], m_nRow + 1);
    if (GetAccessibleName(this) != strName)
        SetAccessibleName(this, strName);
    SetAccessibleDescription(this, m_bSelected ? "selected" : "not selected");
}
