#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "controls/model/MatrixCellModel.h"
#include "core/range/HandRangeBase.h"
#include "core/range/RangeWithGroups.h"
#include "sharedobjects/WindowContext.h"

#include <array>

class COwnerDrawButton;
class CRangeSlider;
class wxChoice;

// "Card matrix and sliders color themes": picks the current matrix colour theme. A preview shows matrix
// cells in each of their states and two range sliders in the chosen theme; every choice is announced at
// once to the main window (WM_COLOR_THEME_CHANGED, wParam the theme index), which passes it on to the open
// range windows. OK stores the choice in [Global] ColorTheme and the application's member; Cancel stores
// nothing, and the opener sends the stored theme again.
class CColorThemeDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_THEMES = 1348,
        IDC_CELL_FIRST = 4711, // 4711 to 4721, the preview cells
        IDC_SLIDER_HORIZONTAL = 1479,
        IDC_SLIDER_VERTICAL = 1480,
    };
    static constexpr int kCellCount = 11;

    CColorThemeDialog(wxWindow* pParent, CWindowContext& context);
    ~CColorThemeDialog() override;

    COwnerDrawButton* GetCell(int i) const { return m_apCells[size_t(i)]; }
    CRangeSlider* GetSlider(bool bVertical) const { return bVertical ? m_pVertical : m_pHorizontal; }

  protected:
    void OnOK(wxCommandEvent& event) override;

  private:
    CWindowContext& m_context;
    void CreateControls();
    void OnSelchangeTheme();

    CRangeWithGroups m_groups;
    CHandRangeBase m_range;
    wxChoice* m_pThemes = nullptr;
    std::array<COwnerDrawButton*, kCellCount> m_apCells{};
    CRangeSlider* m_pHorizontal = nullptr;
    CRangeSlider* m_pVertical = nullptr;
};

// Colours 0-17 of matrix theme nIndex of the context's pool; the context's current theme when nIndex names
// none.
MatrixTheme GetPoolMatrixTheme(const CWindowContext& context, int nIndex);
