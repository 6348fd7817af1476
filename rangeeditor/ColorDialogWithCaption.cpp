/*
 * Lets the user choose a colour by swatch or by three number fields, with m_crColor as the value
 * they share. A swatch click stores its colour and pushes it into the fields; a change in a field
 * rebuilds the colour from all three. Both paths end by repainting the preview.
 */
#include "rangeeditor/ColorDialogWithCaption.h"

#include "common/ui/Colors.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

// The basic colours, row by row (COLORREF).
constexpr std::uint32_t s_aBasicColors[48] = {
    0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF,
    0x0000FF, 0x00FFFF, 0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF,
    0x404080, 0x4080FF, 0x00FF00, 0x808000, 0x804000, 0xFF8080, 0x400080, 0x8000FF,
    0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000, 0x800080, 0xFF0080,
    0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040,
    0x000000, 0x008080, 0x408080, 0x808080, 0x808040, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

// COLORREF keeps red in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0, an orange.
wxColour Colour(std::uint32_t cr)
{
    return wxColour(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

} // namespace

CColorDialogWithCaption::CColorDialogWithCaption(wxWindow* pParent, const wxString& strCaption)
    : CBrantelDialogBase(pParent, strCaption)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(this, wxID_ANY, "&Basic colors:"), 0, wxLEFT | wxTOP, 8);
    auto* pGrid = new wxGridSizer(6, 8, 3, 3);
    for (int i = 0; i < 48; ++i) {
        // The id carries the table index back to OnSwatch. The swatches take 1110 to 1157, so no
        // other control of the dialog may use an id in that range.
        auto* pSwatch = new wxPanel(this, IDC_COLOR_BASIC_FIRST + i, wxDefaultPosition, wxSize(22, 18),
                                    wxBORDER_SUNKEN);
        pSwatch->SetBackgroundColour(Colour(s_aBasicColors[i]));
        pSwatch->Bind(wxEVT_LEFT_DOWN, &CColorDialogWithCaption::OnSwatch, this);
        pGrid->Add(pSwatch);
    }
    pSizer->Add(pGrid, 0, wxALL, 8);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pPreview = new wxPanel(this, IDC_COLOR_PREVIEW, wxDefaultPosition, wxSize(48, 40), wxBORDER_SUNKEN);
    pRow->Add(m_pPreview, 0, wxRIGHT, 8);
    auto* pFields = new wxFlexGridSizer(2, 4, 4);
    const char* const aLabels[3] = {"&Red:", "&Green:", "Bl&ue:"};
    for (int i = 0; i < 3; ++i) {
        pFields->Add(new wxStaticText(this, wxID_ANY, aLabels[i]), 0, wxALIGN_CENTER_VERTICAL);
        // The index is also the byte position in m_crColor: 0 red, 1 green, 2 blue.
        m_pChannels[size_t(i)] = new wxSpinCtrl(this, IDC_COLOR_RED + i, wxString(), wxDefaultPosition,
                                                wxDefaultSize, wxSP_ARROW_KEYS, 0, 255, 0);
        pFields->Add(m_pChannels[size_t(i)]);
    }
    pRow->Add(pFields);
    pSizer->Add(pRow, 0, wxLEFT | wxRIGHT, 8);
    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(pSizer);
    // Bound after the fields and the preview exist, because OnChannel uses them all. The text
    // event covers typed digits, the spin event the arrows.
    Bind(wxEVT_SPINCTRL, &CColorDialogWithCaption::OnChannel, this);
    Bind(wxEVT_TEXT, &CColorDialogWithCaption::OnChannel, this);
}

bool CColorDialogWithCaption::TransferDataToWindow()
{
    // Takes the bytes from the lowest up: 0x0080FF puts 255, 128 and 0 into the fields.
    for (int i = 0; i < 3; ++i)
        m_pChannels[size_t(i)]->SetValue(int((m_crColor >> (8 * i)) & 0xFF));
    ShowPreview();
    return true;
}

bool CColorDialogWithCaption::TransferDataFromWindow()
{
    // The loop ORs the channels in, so bits of the previous colour have to go first.
    m_crColor = 0;
    for (int i = 0; i < 3; ++i)
        m_crColor |= std::uint32_t(m_pChannels[size_t(i)]->GetValue() & 0xFF) << (8 * i);
    return true;
}

void CColorDialogWithCaption::OnSwatch(wxMouseEvent& event)
{
    const auto* pSwatch = dynamic_cast<wxWindow*>(event.GetEventObject());
    // An event from something other than a window gives -1, which the range check drops together
    // with foreign ids.
    const int i = pSwatch ? pSwatch->GetId() - IDC_COLOR_BASIC_FIRST : -1;
    if (i < 0 || i >= 48)
        return;
    m_crColor = s_aBasicColors[i];
    TransferDataToWindow();
}

void CColorDialogWithCaption::OnChannel(wxCommandEvent&)
{
    TransferDataFromWindow();
    ShowPreview();
}

void CColorDialogWithCaption::ShowPreview()
{
    m_pPreview->SetBackgroundColour(Colour(m_crColor));
    // Setting the background colour does not repaint the panel by itself.
    m_pPreview->Refresh();
}
