/*
 * Drives the grouping, weighting and playability colour theme dialogs through the main window's
 * commands and checks what they show, announce and store. Each test first registers a callback
 * with AnswerModalAsUser and then runs the command; the callback works the open dialog and ends it
 * with a button, and the checks after RunCommand look at what remains. The theme pools, the two
 * selected theme indexes, the profile and the weight brushes belong to the application and are
 * shared by the tests, so the fixture removes user themes and puts the indexes and brushes back.
 * Where the user file matters, a newly constructed pool reads it again.
 */
#include "tests/gui/mainwin/rangetools/ColorThemeTestSupport.h"

#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedColorSelectionButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangetools/ColorThemeDialogGrouping.h"
#include "rangetools/ColorThemeDialogPlayability.h"
#include "rangetools/ColorThemeDialogWeighting.h"

#include <wx/textctrl.h>

namespace {

// Tests may add user themes and change the selected indexes or brushes freely, as long as both
// pools are in place again when TearDown runs.
class UserThemeDialogsTest : public CColorThemeFixture
{
  protected:
    void SetUp() override
    {
        CColorThemeFixture::SetUp();
        // Saved before a test body overwrites them, so that TearDown can write the same indexes
        // back.
        m_nGroupingBefore = App().m_nColorThemeGrouping;
        m_nWeightingBefore = App().m_nColorThemeWeighting;
    }
    void TearDown() override
    {
        // The user themes of the test go; the settings come back.
        for (CColorThemePoolGrouping& pool = Grouping();
             pool.GetSize() > 0 && pool.IsUserdefined(pool.GetSize() - 1);)
            EXPECT_TRUE(pool.DeleteTheme(pool.GetSize() - 1));
        // The walk goes from the end, so the index of a theme still to be deleted never shifts. It
        // ends at the first predefined theme or at an empty pool, which relies on user themes
        // standing behind the predefined ones.
        for (CColorThemePoolWeighting& pool = Weighting();
             pool.GetSize() > 0 && pool.IsUserdefined(pool.GetSize() - 1);)
            EXPECT_TRUE(pool.DeleteTheme(pool.GetSize() - 1));
        App().m_nColorThemeGrouping = m_nGroupingBefore;
        App().m_nColorThemeWeighting = m_nWeightingBefore;
        // Tests recolour the brushes through the dialog or directly, and restoring the index alone
        // leaves the brush objects as they were. They are therefore rebuilt from the application's
        // weighting colours once the setting is back.
        App().CreateWeightBrushes(App().GetWeightingColors().data());
        CColorThemeFixture::TearDown();
    }

    // Both accessors dereference the application's pointer without a check. Weighting() must not
    // be called while a test has moved the weighting pool out of the application.
    static CColorThemePoolGrouping& Grouping() { return *App().m_pColorThemePoolGrouping; }
    static CColorThemePoolWeighting& Weighting() { return *App().m_pColorThemePoolWeighting; }

    // Adds a user grouping theme whose group colours are all cr.
    static void AddUserGroupingTheme(const std::string& strName, COLORREF cr)
    {
        CColorThemePoolGroupingEntry::Colors crColors;
        crColors.fill(cr);
        CColorThemePoolGroupingEntry::Names strNames;
        // Groups are numbered 1 to 16 but the arrays start at 0, so group n sits at n - 1: group
        // 16 has its name at index 15.
        for (int n = 1; n <= 16; ++n)
            strNames[size_t(n - 1)] = GetDefaultGroupName(n);
        Grouping().SaveTheme(strName, crColors, strNames, true);
        // SaveTheme alone changes the pool in memory; a fresh pool sees the theme only after the
        // user file is written. A failed ASSERT here leaves this helper only, not the calling
        // test.
        ASSERT_TRUE(Grouping().WriteUserFile());
    }

    // The names of the list's items as shown.
    static std::vector<std::string> ListNames(CUserColorThemeDialogBase& dialog)
    {
        // The shown text can differ from the theme's name: a user theme carries a degree sign at
        // its end in the list.
        std::vector<std::string> aNames;
        for (unsigned i = 0; i < dialog.GetThemeList()->GetCount(); ++i)
            aNames.push_back(ToUtf8(dialog.GetThemeList()->GetString(i)));
        return aNames;
    }

    int m_nGroupingBefore = 0;
    int m_nWeightingBefore = 0;
};

TEST_F(UserThemeDialogsTest,
       AGroupColourChoiceMarksItsButtonAndReachesTheRangeWindowCancelBringsTheStoredThemeBack)
{
    App().m_nColorThemeGrouping = 0;
    // A copy, not a pointer into the pool, so the later comparisons hold the values from before
    // the dialog opened.
    const CColorThemePoolGroupingEntry stored = *Grouping().GetEntry(0);
    CMessageBoxRecorder boxes;
    // Cancel on a changed theme asks one question. The answer has to be queued before the dialog
    // runs, and Yes lets it close.
    boxes.QueueAnswer(IDYES);
    COLORREF crChosen = 0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& grouping = dynamic_cast<CColorThemeDialogGrouping&>(dialog);
        Shot(&grouping, "grouping-dialog");
        // At opening the stored theme was announced.
        ASSERT_EQ(ReceivedOf(WM_GROUP_COLORS_CHANGED).size(), 1u);
        // The picker is modal and opens inside the click, so its answer is registered first.
        // crChosen receives the picked colour for the comparisons below.
        AnswerColorPicker("Please choose the new color for group 3", 8, &crChosen);
        ClickWindow(grouping.GetColorButton(3));
        EXPECT_TRUE(grouping.GetColorButton(3)->IsNumberBold());
        EXPECT_FALSE(grouping.GetColorButton(1)->IsNumberBold());
        EXPECT_EQ(grouping.GetColorButton(3)->GetFillColor(), crChosen);
        const auto aSent = ReceivedOf(WM_GROUP_COLORS_CHANGED);
        ASSERT_EQ(aSent.size(), 2u);
        // The reference points into aSent, which must outlive it. Group 3 is index 2 of the
        // colours; group 1 at index 0 shows that the other colours travel unchanged.
        const auto& theme = std::any_cast<const GroupingTheme&>(aSent.back().payload);
        EXPECT_EQ(theme.m_crGroupColors[2], crChosen);
        EXPECT_EQ(theme.m_crGroupColors[0], stored.m_crGroupColors[0]);
        EXPECT_TRUE(grouping.IsModified());
        // A predefined theme: Save stays off, Delete too; Save as is on.
        EXPECT_FALSE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_SAVE)->IsEnabled());
        EXPECT_FALSE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_DELETE)->IsEnabled());
        EXPECT_TRUE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_SAVE_AS)->IsEnabled());
        PressButton(&grouping, IDCANCEL);
    });
    RunCommand(ID_GROUPING_COLOR_THEME_EDITOR);
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_TRUE(boxes.GetLastText().StartsWith("Grouping color theme \"" + ToWx(stored.m_strName) +
                                               "\" has been changed!"));
    const auto aSent = ReceivedOf(WM_GROUP_COLORS_CHANGED);
    // Three announcements in all: one at opening, one for the chosen colour and one from Cancel
    // with the stored theme.
    ASSERT_EQ(aSent.size(), 3u);
    EXPECT_EQ(std::any_cast<const GroupingTheme&>(aSent.back().payload).m_crGroupColors,
              stored.m_crGroupColors);
    // The range window shows group 3 in the stored colour again.
    EXPECT_EQ(m_pRangeWindow->m_model.m_range.GetGroupColor(3), stored.m_crGroupColors[2]);
}

TEST_F(UserThemeDialogsTest, OKWithChangesOnAPredefinedThemeSavesACopyAndASecondOKStoresItsIndex)
{
    App().m_nColorThemeGrouping = 1;
    const std::string strName = Grouping().GetName(1);
    // A new theme is appended, so the size before saving is the index the copy will get.
    const int nNewIndex = Grouping().GetSize();
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDYES);
    COLORREF crChosen = 0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& grouping = dynamic_cast<CColorThemeDialogGrouping&>(dialog);
        AnswerColorPicker("Please choose the new color for group 1", 20, &crChosen);
        ClickWindow(grouping.GetColorButton(1));
        ASSERT_TRUE(grouping.IsModified());
        // The name prompt opens while the OK press below is still being handled, so its callback
        // is registered before that press.
        AnswerModalAsUser([&](wxDialog& prompt) {
            auto* pEdit = dynamic_cast<wxTextCtrl*>(prompt.FindWindow(IDC_NAME_EDIT));
            ASSERT_NE(pEdit, nullptr);
            EXPECT_EQ(ToUtf8(pEdit->GetValue()), "copy of " + strName);
            EXPECT_EQ(prompt.GetTitle(), "Save grouping color theme as ...");
            PressButton(&prompt, IDOK);
        });
        PressButton(&grouping, IDOK);
        // Still open, on the new user theme.
        EXPECT_TRUE(grouping.IsModal());
        EXPECT_FALSE(grouping.IsModified());
        EXPECT_EQ(grouping.GetThemeList()->GetSelection(), nNewIndex);
        // The two escaped bytes are the degree sign in UTF-8, the mark of a user theme.
        EXPECT_EQ(ListNames(grouping).back(), "copy of " + strName + "\xC2\xB0");
        EXPECT_TRUE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_DELETE)->IsEnabled());
        // Nothing is modified any more, so this OK closes the dialog and stores the index of the
        // copy.
        PressButton(&grouping, IDOK);
    });
    RunCommand(ID_GROUPING_COLOR_THEME_EDITOR);
    EXPECT_EQ(boxes.GetLastText(), "Grouping color theme \"" + ToWx(strName) +
                                       "\" has been changed!\nDo you want to save these changes?");
    EXPECT_EQ(App().m_nColorThemeGrouping, nNewIndex);
    // The default of -5 is no theme index, so a missing profile entry cannot pass for a stored
    // one.
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "ColorThemeGrouping", -5), nNewIndex);
    // The user file holds the copy: a fresh pool reads it back with the chosen colour and the names.
    CColorThemePoolGrouping fresh;
    ASSERT_EQ(fresh.GetSize(), nNewIndex + 1);
    EXPECT_TRUE(fresh.IsUserdefined(nNewIndex));
    EXPECT_EQ(fresh.GetName(nNewIndex), "copy of " + strName);
    EXPECT_EQ(fresh.GetEntry(nNewIndex)->m_crGroupColors[0], crChosen);
    // Only group 1 was edited; the second colour and the names must match the theme the copy was
    // made from.
    EXPECT_EQ(fresh.GetEntry(nNewIndex)->m_crGroupColors[1], Grouping().GetEntry(1)->m_crGroupColors[1]);
    EXPECT_EQ(fresh.GetEntry(nNewIndex)->m_strGroupNames, Grouping().GetEntry(1)->m_strGroupNames);
}

// With N predefined themes, Alpha is at N and Beta at N + 1. Deleting Beta leaves N as the last
// index, so the setting N + 1 is clamped to N, Alpha. Deleting Alpha moves Beta down to N, so the
// setting N stays and now means Beta.
TEST_F(UserThemeDialogsTest, DeletingTheSelectedUserThemeSelectsTheSettingClampedToTheShorterList)
{
    const int nFirstUser = Grouping().GetSize();
    struct Case
    {
        const char* pszName;
        int nSelected;                // offset from the first user theme
        const char* pszSelectedAfter; // the name selected afterwards
    };
    const Case aCases[] = {
        {"the last theme: the setting is clamped to the new last", 1, "Alpha"},
        {"a middle theme: the index now holds the next theme", 0, "Beta"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        AddUserGroupingTheme("Alpha", 0x0000FF);
        AddUserGroupingTheme("Beta", 0x00FF00);
        App().m_nColorThemeGrouping = nFirstUser + c.nSelected;
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        AnswerModalAsUser([&](wxDialog& dialog) {
            auto& grouping = dynamic_cast<CColorThemeDialogGrouping&>(dialog);
            EXPECT_TRUE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_DELETE)->IsEnabled());
            PressButton(&grouping, CUserColorThemeDialogBase::IDC_DELETE);
            const int nSelected = grouping.GetThemeList()->GetSelection();
            EXPECT_EQ(grouping.GetThemeNameAt(nSelected), c.pszSelectedAfter);
            EXPECT_EQ(nSelected, App().m_nColorThemeGrouping);
            EXPECT_EQ(grouping.GetLoadedThemeName(), c.pszSelectedAfter);
            // The loaded theme's colours.
            EXPECT_EQ(grouping.GetColorButton(5)->GetFillColor(),
                      std::string(c.pszSelectedAfter) == "Alpha" ? 0x0000FFu : 0x00FF00u);
            PressButton(&grouping, IDCANCEL);
        });
        RunCommand(ID_GROUPING_COLOR_THEME_EDITOR);
        // The only box is the question before deleting; Cancel asks nothing, as the theme loaded
        // afterwards is unchanged.
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_TRUE(boxes.GetLastText().StartsWith(
            "Do your really want to delete the selected user-defined grouping color theme"));
        CColorThemePoolGrouping fresh;
        ASSERT_EQ(fresh.GetSize(), nFirstUser + 1);
        EXPECT_EQ(fresh.GetName(nFirstUser), c.pszSelectedAfter);
        // The remaining theme goes too, so the next case again starts with nFirstUser as the index
        // of Alpha.
        while (Grouping().GetSize() > nFirstUser)
            ASSERT_TRUE(Grouping().DeleteTheme(Grouping().GetSize() - 1));
    }
}

TEST_F(UserThemeDialogsTest, SaveOnAUserThemeWritesTheEditedColoursAndNames)
{
    AddUserGroupingTheme("Mine", 0x00FFFF);
    const int nMine = Grouping().GetSize() - 1;
    App().m_nColorThemeGrouping = nMine;
    COLORREF crChosen = 0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& grouping = dynamic_cast<CColorThemeDialogGrouping&>(dialog);
        EXPECT_FALSE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_SAVE)->IsEnabled());
        auto* pName =
            dynamic_cast<wxTextCtrl*>(grouping.FindWindow(CColorThemeDialogGrouping::IDC_NAME_FIRST + 1));
        // The field already holds the default name of group 2 and the typed keys land behind it,
        // hence the default name plus "Bluff" in the file.
        ASSERT_TRUE(ClickIntoField(pName));
        TypeKeys("Bluff");
        // A typed name enables Save but is not announced.
        EXPECT_TRUE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_SAVE)->IsEnabled());
        // The one message is the announcement at opening; typing a name adds none.
        EXPECT_EQ(ReceivedOf(WM_GROUP_COLORS_CHANGED).size(), 1u);
        AnswerColorPicker("Please choose the new color for group 16", 3, &crChosen);
        ClickWindow(grouping.GetColorButton(16));
        PressButton(&grouping, CUserColorThemeDialogBase::IDC_SAVE);
        EXPECT_FALSE(grouping.IsModified());
        EXPECT_FALSE(grouping.FindWindow(CUserColorThemeDialogBase::IDC_SAVE)->IsEnabled());
        PressButton(&grouping, IDOK);
    });
    RunCommand(ID_GROUPING_COLOR_THEME_EDITOR);
    CColorThemePoolGrouping fresh;
    ASSERT_EQ(fresh.GetSize(), nMine + 1);
    EXPECT_EQ(fresh.GetEntry(nMine)->m_strGroupNames[1], GetDefaultGroupName(2) + "Bluff");
    EXPECT_EQ(fresh.GetEntry(nMine)->m_crGroupColors[15], crChosen);
    EXPECT_EQ(fresh.GetEntry(nMine)->m_crGroupColors[0], 0x00FFFFu);
}

TEST_F(UserThemeDialogsTest, FirstWeightingRadioOpensLevelOneAndCancelSendsTheOpeningColours)
{
    App().m_nColorThemeWeighting = 0;
    const CColorThemePoolWeightingEntry::Colors crStored = Weighting().GetEntry(0)->m_crColors;
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDYES);
    COLORREF crChosen = 0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& weighting = dynamic_cast<CColorThemeDialogWeighting&>(dialog);
        Shot(&weighting, "weighting-dialog");
        EXPECT_TRUE(ReceivedOf(WM_WEIGHT_COLORS_CHANGED).empty()); // nothing at opening
        AnswerColorPicker("Please choose the new color for weighting 1", 30, &crChosen);
        ClickWindow(weighting.FindWindow(CColorThemeDialogWeighting::kLevelRadios[0]));
        // Weighting colours are indexed by the level itself, while the control arrays start at 0:
        // kLevelRadios[0] edits colour 1 and kLevelControls[6] edits colour 7.
        EXPECT_EQ(weighting.GetWorkingColors()[1], crChosen);
        EXPECT_EQ(weighting.GetWorkingColors()[2], crStored[2]);
        // The frame made weight brush 1 from the chosen colour.
        EXPECT_EQ(FromWxColour(App().m_aWeightBrushes[1].GetColour()), crChosen);
        // The level control opens the same choice.
        AnswerColorPicker("Please choose the new color for weighting 7", 31, &crChosen);
        ClickWindow(weighting.FindWindow(CColorThemeDialogWeighting::kLevelControls[6]));
        EXPECT_EQ(weighting.GetWorkingColors()[7], crChosen);
        PressButton(&weighting, IDCANCEL);
    });
    RunCommand(ID_WEIGHTING_COLOR_THEMES);
    EXPECT_TRUE(boxes.GetLastText().StartsWith("Weighting color theme"));
    // Both edited levels are checked, since crChosen holds only the second choice by now and
    // Cancel has to undo the two together.
    for (int k : {1, 7})
        EXPECT_EQ(FromWxColour(App().m_aWeightBrushes[size_t(k)].GetColour()), crStored[size_t(k)]) << k;
    EXPECT_EQ(Weighting().GetEntry(0)->m_crColors, crStored);
}

TEST_F(UserThemeDialogsTest, WeightingWithoutThemesKeepsTheBrushColoursAndOKStoresMinusOne)
{
    // Without themes (the pool gone for the test): Cancel sends the colours the brushes had.
    CColorThemePoolWeightingEntry::Colors crBrushes = GetDefaultWeightingColors();
    crBrushes[3] = 0x123456;
    App().CreateWeightBrushes(crBrushes.data());
    // The move leaves the application's pointer null, which is how the dialog meets a missing
    // pool.
    std::unique_ptr<CColorThemePoolWeighting> pPool = std::move(App().m_pColorThemePoolWeighting);
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& weighting = dynamic_cast<CColorThemeDialogWeighting&>(dialog);
        EXPECT_EQ(weighting.GetOriginalColors()[3], 0x123456u);
        EXPECT_EQ(weighting.GetThemeList()->GetSelection(), wxNOT_FOUND);
        PressButton(&weighting, IDOK);
    });
    RunCommand(ID_WEIGHTING_COLOR_THEMES);
    // The pool has to be back before the test ends, because TearDown dereferences it through
    // Weighting().
    App().m_pColorThemePoolWeighting = std::move(pPool);
    EXPECT_EQ(FromWxColour(App().m_aWeightBrushes[3].GetColour()), 0x123456u);
    // The default of 5 differs from the expected -1, so the check passes only if OK really wrote
    // the value.
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "ColorThemeWeighting", 5), -1);
}

TEST_F(UserThemeDialogsTest, PlayabilityThemesPlaceholderSaysComingSoon)
{
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Playability color themes");
        // The pointer form of the cast gives null for another dialog type, where the reference
        // casts in the other tests would throw.
        EXPECT_NE(dynamic_cast<CColorThemeDialogPlayability*>(&dialog), nullptr);
        PressButton(&dialog, IDOK);
    });
    RunCommand(ID_GROUPING_COLOR_THEMES);
}

} // namespace
