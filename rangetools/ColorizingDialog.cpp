/*
 * Builds a 13 by 13 card matrix with a label above it and buttons below, all in the constructor.
 * The cells share the dialog's two range members and are kept in m_apCells row by row, so one
 * index gives both the array place and the control id.
 */
#include "rangetools/ColorizingDialog.h"

#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "rangetools/DialogColours.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
constexpr int s_nColorizingDialogCell = 29;
// Distance from one cell to the next; with cells of 29 pixels it leaves a gap of 2.
constexpr int s_nPitch = 31;
} // namespace

CColorizingDialog::CColorizingDialog(wxWindow* pParent, const CControlDrawing& drawing)
    : CBrantelDialogBase(pParent, "Colorizing")
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pChoose = new wxStaticBoxSizer(wxVERTICAL, this, "1. Choose colors");
    pChoose->AddSpacer(24);
    pSizer->Add(pChoose, 0, wxEXPAND | wxALL, 10);

    auto* pMatrixBox = new wxStaticBoxSizer(wxVERTICAL, this, "2. Colorize the card matrix");
    wxWindow* pBox = pMatrixBox->GetStaticBox();
    pMatrixBox->Add(new COwnerdrawedBoldText(pBox, drawing, IDC_MATRIX_LABEL, "Card matrix"), 0, wxALL, 4);
    // The cells at a fixed pitch of 31 pixels on a panel of their own.
    auto* pMatrix = new wxPanel(pBox, wxID_ANY, wxDefaultPosition, wxSize(13 * s_nPitch, 13 * s_nPitch));
    const wxFont font = GetFont();
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
            auto* pCell = new COwnerDrawButton(drawing, r, c, &m_range, &m_range2, nullptr);
            pCell->EnableKeyboard();
            // The cell in row 2, column 3 gets the id IDC_CELL_FIRST + 29 and the position (93,
            // 62). The positions are absolute, so no sizer manages the cells, and the panel has a
            // fixed size of 403 by 403 pixels.
            pCell->Create(pMatrix, IDC_CELL_FIRST + 13 * r + c, wxPoint(c * s_nPitch, r * s_nPitch),
                          wxSize(s_nColorizingDialogCell, s_nColorizingDialogCell));
            // The window exists only after Create, so the font is set afterwards.
            pCell->SetFont(font);
            m_apCells[size_t(13 * r + c)] = pCell;
        }
    pMatrixBox->Add(pMatrix, 0, wxALL, 4);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(pBox, IDC_SAVE_SCREENSHOT, "&Save as screenshot"), 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(pBox, IDC_UPLOAD, "&Upload an create permalink"));
    pMatrixBox->Add(pButtons, 0, wxALL, 4);
    pSizer->Add(pMatrixBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    pSizer->Add(CreateButtonRow(BUTTON_CLOSE), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(pSizer);
    ApplyDialogColours(this);
    CentreOnParent();
}
