#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "controls/PPToolTip.h"
#include "core/range/RangeWithGroups.h"
#include "sharedobjects/WindowContext.h"

#include <array>

class COwnerdrawedColorSelectionButton;
class wxRadioButton;

// "Matrix drawing options": how matrix cells draw the coloured part of a range, its direction, the
// corner number and the text colours. Each change sets the setting at once, which tells the windows that
// show a matrix (CAppSettings::Change). OK writes the ten keys of section "Global"; Cancel puts the values
// of the opening back (telling the windows again).
// The information icons show HTML tips (resources 290 to 293).
class CMatrixDrawingOptionsDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_COLOR_FIRST = 1521, // 1521 to 1526: TDM1Color, TDM2Color1-3, TDM3Color1-2
        IDC_INFO_PARTS = 1601,
        IDC_INFO_DIRECTION = 1603,
        IDC_INFO_NUMBERS = 1604,
        IDC_INFO_TEXT = 1605,
    };
    static constexpr int kColorButtons = 6;

    CMatrixDrawingOptionsDialog(wxWindow* pParent, CWindowContext& context);

    // True for a setting the dialog changes.
    static bool IsOption(const SettingKey& setting);

    CPPToolTip& GetToolTip() { return m_tooltip; }
    COwnerdrawedColorSelectionButton* GetColorButton(int nId) const
    {
        return m_apButtons[size_t(nId - IDC_COLOR_FIRST)];
    }

    void OnTextColorButton(int nId);

  protected:
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

  private:
    CWindowContext& m_context;
    // The ten options as the application holds them.
    struct Options
    {
        int nDrawingMethod, nDrawingDirection, nShowCombos, nTextDrawingMethod;
        std::array<COLORREF, kColorButtons> crColors;
    };
    Options ReadOptions() const;
    void WriteMembers(const Options& options);

    void CreateControls();
    void OnOptionRadio(int nId);
    void OnTooltipDisplay(CPPToolTipDisplayEvent& event);

    Options m_original;
    CRangeWithGroups m_groups; // group n: the colour of button 1520 + n
    CPPToolTip m_tooltip;
    std::array<COwnerdrawedColorSelectionButton*, kColorButtons> m_apButtons{};
};
