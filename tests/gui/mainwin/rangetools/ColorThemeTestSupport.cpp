/*
 * Supplies the answer to a colour picker that a test registers just before the click or command
 * opening it.
 */
#include "tests/gui/mainwin/rangetools/ColorThemeTestSupport.h"

#include "platform/ui/DialogIds.h"
#include "rangetools/ColorDialogWithCaption.h"

void AnswerColorPicker(const wxString& strCaption, int nBasic, COLORREF* pChosen)
{
    // Captured by value because the answer runs after this function has returned; the variable
    // behind pChosen must live until then.
    AnswerModalAsUser([=](wxDialog& dialog) {
        auto* pPicker = dynamic_cast<CColorDialogWithCaption*>(&dialog);
        ASSERT_NE(pPicker, nullptr);
        EXPECT_EQ(pPicker->GetTitle(), strCaption);
        wxWindow* pSwatch = pPicker->FindWindow(CColorDialogWithCaption::IDC_BASIC_FIRST + nBasic);
        ClickWindow(pSwatch);
        *pChosen = FromWxColour(pSwatch->GetBackgroundColour());
        EXPECT_EQ(pPicker->GetColor(), *pChosen);
        PressButton(pPicker, IDOK);
    });
}
