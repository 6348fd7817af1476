/*
 * Checks equality of condition entries and AND lists, then the editor that holds an OR list of
 * such lines with a selection and undo and redo stacks. Small builders turn texts into lists, and
 * Shape turns the editor's lines back into one string, so a test row can state a whole list as
 * "AA|KK". The editor tests load a list with a selected index, run one or more edits, and compare
 * both the shape and the selection. Undo is expected to bring back the two together.
 */
#include "evranges/model/ConditionEquality.h"
#include "evranges/model/ConditionListEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An AND list of range-text entries, one per text.
std::unique_ptr<CConditionsEVANDList> Line(const std::vector<std::string>& aTexts)
{
    auto pList = std::make_unique<CConditionsEVANDList>();
    for (const std::string& strText : aTexts)
        pList->AddRangeTextCondition(strText);
    return pList;
}

// Each text becomes a line of its own with a single entry, so lines with several entries only
// arise here through AppendAnd.
CConditionsEVORList Lines(const std::vector<std::string>& aFirstTexts)
{
    CConditionsEVORList list;
    for (const std::string& strText : aFirstTexts)
        list.Add(Line({strText}));
    return list;
}

// The lines as their first entries' texts, e.g. "AA|KK".
std::string Shape(const CConditionListEditor& editor)
{
    // Lines are joined by "|" and the entries within a line by "&", so "AA|KK&AK" is two lines,
    // the second with two entries.
    std::string strShape;
    for (int i = 0; i < editor.GetCount(); ++i) {
        const CConditionsEVANDList* pLine = editor.GetLine(i);
        strShape += (i ? "|" : "");
        for (int e = 0; e < pLine->GetCount(); ++e)
            strShape += (e ? "&" : "") + pLine->GetAt(e)->m_strRange;
    }
    return strShape;
}

// Returns a callback that adds the text to the list it is given. An empty text makes it return
// false without adding anything, which stands for a dialog where nothing is picked. The text is
// captured by value, so the callback does not depend on the caller's string.
CConditionListEditor::ConditionBuilder Text(const std::string& strText)
{
    return [strText](CConditionsEVANDList& list) {
        return strText.empty() ? false : list.AddRangeTextCondition(strText);
    };
}

CConditionsEVEntry HandStrength(double dPercentage, int nMadeHand)
{
    // The array starts uninitialised, so it is filled with 0 first; entries built here can then
    // differ only in the percentage and the first value.
    int anValues[16];
    std::fill(std::begin(anValues), std::end(anValues), 0);
    anValues[0] = nMadeHand;
    return CConditionsEVEntry(dPercentage, anValues);
}

} // namespace

TEST(ConditionEqualityTest, EntriesCompareKindPercentageAndTheFieldsOfTheirKind)
{
    int anBoardA[CConditionsEVEntry::kBoardFlags] = {};
    int anBoardB[CConditionsEVEntry::kBoardFlags] = {};
    // Only the flag at index 31 differs between the two boards, so a comparison that stops earlier
    // would call them equal.
    anBoardB[31] = 1;
    // The two equity entries differ in their last argument alone, which isolates the street from
    // the percentage and the bands.
    CConditionsEVEntry equity(50, 10, 20, 0, 100, 0, 0, 2);
    CConditionsEVEntry equityOtherStreet(50, 10, 20, 0, 100, 0, 0, 1);
    struct Case
    {
        const char* pszName;
        CConditionsEVEntry a;
        CConditionsEVEntry b;
        bool bEqual;
    } aCases[] = {
        {"same hand strength", HandStrength(50, 8), HandStrength(50, 8), true},
        {"other percentage", HandStrength(50, 8), HandStrength(60, 8), false},
        {"other value", HandStrength(50, 8), HandStrength(50, 7), false},
        {"same text", CConditionsEVEntry(std::string("AK")), CConditionsEVEntry(std::string("AK")), true},
        {"text case matters", CConditionsEVEntry(std::string("AK")), CConditionsEVEntry(std::string("ak")),
         false},
        {"kind differs", HandStrength(100, 8), CConditionsEVEntry(std::string("AK")), false},
        {"equity bands", equity, equity, true},
        {"equity street", equity, equityOtherStreet, false},
        {"board flags", CConditionsEVEntry(40, anBoardA), CConditionsEVEntry(40, anBoardA), true},
        {"board flag 31", CConditionsEVEntry(40, anBoardA), CConditionsEVEntry(40, anBoardB), false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.a == c.b, c.bEqual);
        // Each pair is compared both ways round, since an operator that looks only at the left
        // side's kind or fields could pass in one direction.
        EXPECT_EQ(c.b == c.a, c.bEqual);
    }
}

TEST(ConditionEqualityTest, AndListsCompareLengthThenEntriesInOrder)
{
    struct Case
    {
        // The third row has a as a prefix of b: comparing entries only up to the shorter length
        // would find them equal, so the lengths must be compared too. The second row holds the
        // same entries swapped and must differ.
        std::vector<std::string> a;
        std::vector<std::string> b;
        bool bEqual;
    } aCases[] = {
        {{"AA", "KK"}, {"AA", "KK"}, true},
        {{"AA", "KK"}, {"KK", "AA"}, false},
        {{"AA", "KK"}, {"AA", "KK", "QQ"}, false},
        {{}, {}, true},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(*Line(c.a) == *Line(c.b), c.bEqual);
        EXPECT_EQ(*Line(c.b) == *Line(c.a), c.bEqual);
    }
}

TEST(ConditionListEditorTest, AddOrInsertsAfterTheSelectionOrSelectsAnEqualLine)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::string> aLines;
        // A new line goes in at nSelected + 1, which also covers no selection: -1 gives index 0,
        // the top, and 1 gives index 2. When an equal line exists, nothing is inserted and that
        // line is selected instead, as with JJ at index 2.
        int nSelected;
        std::string strAdd;
        CConditionListEditor::EAddResult result;
        std::string strShape;
        int nSelectedAfter;
    } aCases[] = {
        {"no selection: at the top",
         {"AA", "KK"},
         -1,
         "QQ",
         CConditionListEditor::EAddResult::Inserted,
         "QQ|AA|KK",
         0},
        {"after line 2",
         {"AA", "KK", "JJ"},
         1,
         "QQ",
         CConditionListEditor::EAddResult::Inserted,
         "AA|KK|QQ|JJ",
         2},
        {"after the last", {"AA"}, 0, "QQ", CConditionListEditor::EAddResult::Inserted, "AA|QQ", 1},
        {"equal line selected",
         {"AA", "KK", "JJ"},
         0,
         "JJ",
         CConditionListEditor::EAddResult::Found,
         "AA|KK|JJ",
         2},
        {"nothing picked", {"AA"}, 0, "", CConditionListEditor::EAddResult::Refused, "AA", 0},
        {"empty list", {}, -1, "AK", CConditionListEditor::EAddResult::Inserted, "AK", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CConditionListEditor editor;
        editor.SetConditionList(Lines(c.aLines), c.nSelected);
        const std::string strBefore = Shape(editor);
        EXPECT_EQ(editor.AddOr(Text(c.strAdd)), c.result);
        EXPECT_EQ(Shape(editor), c.strShape);
        EXPECT_EQ(editor.GetSelected(), c.nSelectedAfter);
        // Even a refused add is one undo step back to the same list.
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(Shape(editor), strBefore);
        EXPECT_EQ(editor.GetSelected(), c.nSelected);
        // One Undo must use up the whole history, which shows both that AddOr records a single
        // step and that loading the list records none.
        EXPECT_FALSE(editor.CanUndo());
    }
}

TEST(ConditionListEditorTest, AppendAndAddsToTheSelectedLineOnceAndNeedsASelection)
{
    CConditionListEditor editor;
    editor.SetConditionList(Lines({"AA", "KK"}), 1);
    editor.AppendAnd(Text("AK"));
    editor.AppendAnd(Text("AK")); // the line drops the identical entry before appending it again
    EXPECT_EQ(Shape(editor), "AA|KK&AK");
    // With no line selected there is nothing to append to, so the shape stays as it was.
    editor.Select(-1);
    editor.AppendAnd(Text("QQ"));
    EXPECT_EQ(Shape(editor), "AA|KK&AK");
}

TEST(ConditionListEditorTest, DeleteAndMoveFollowTheSelection)
{
    struct Case
    {
        const char* pszName;
        int nSelected;
        // A pointer to member lets one table drive the three edits, which share the same
        // signature.
        void (CConditionListEditor::*pfnEdit)();
        std::string strShape;
        // Deleting keeps the index, so the line that followed becomes selected: removing KK at 1
        // leaves 1 on QQ. Only when the last line goes does the index step back, from 2 to 1. A
        // move carries the selection along with its line.
        int nSelectedAfter;
    } aCases[] = {
        {"delete middle", 1, &CConditionListEditor::DeleteSelected, "AA|QQ", 1},
        {"delete last selects new last", 2, &CConditionListEditor::DeleteSelected, "AA|KK", 1},
        {"delete without selection", -1, &CConditionListEditor::DeleteSelected, "AA|KK|QQ", -1},
        {"up", 2, &CConditionListEditor::MoveUp, "AA|QQ|KK", 1},
        {"up at the top", 0, &CConditionListEditor::MoveUp, "AA|KK|QQ", 0},
        {"down", 0, &CConditionListEditor::MoveDown, "KK|AA|QQ", 1},
        {"down at the bottom", 2, &CConditionListEditor::MoveDown, "AA|KK|QQ", 2},
        {"down without selection", -1, &CConditionListEditor::MoveDown, "AA|KK|QQ", -1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CConditionListEditor editor;
        editor.SetConditionList(Lines({"AA", "KK", "QQ"}), c.nSelected);
        (editor.*c.pfnEdit)();
        EXPECT_EQ(Shape(editor), c.strShape);
        EXPECT_EQ(editor.GetSelected(), c.nSelectedAfter);
        // This holds for the rows that change nothing as well, such as moving up at the top: the
        // step is recorded whether or not the edit has an effect.
        EXPECT_TRUE(editor.CanUndo());
    }
    CConditionListEditor single;
    single.SetConditionList(Lines({"AA"}), 0);
    single.DeleteSelected();
    EXPECT_EQ(single.GetCount(), 0);
    // Stepping back from index 0 ends at -1, so an emptied list has no selection.
    EXPECT_EQ(single.GetSelected(), -1);
}

TEST(ConditionListEditorTest, UndoRedoRestoreListsAndSelectionAndEditsKeepTheRedoStack)
{
    CConditionListEditor editor;
    editor.SetConditionList(Lines({"AA"}), 0);
    editor.AddOr(Text("KK")); // AA|KK, line 1
    editor.Select(0);
    editor.AddOr(Text("QQ")); // AA|QQ|KK, line 1
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(Shape(editor), "AA|KK");
    EXPECT_EQ(editor.GetSelected(), 0); // the selection of before the second edit
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(Shape(editor), "AA|QQ|KK");
    EXPECT_EQ(editor.GetSelected(), 1);
    ASSERT_TRUE(editor.Undo());
    editor.MoveDown(); // an edit between Undo and Redo
    EXPECT_EQ(Shape(editor), "KK|AA");
    ASSERT_TRUE(editor.CanRedo());
    // Redo puts back the stored list instead of repeating the edit: the result is AA|QQ|KK, with
    // no trace of the order KK|AA that the move had just made.
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(Shape(editor), "AA|QQ|KK");
    // Undo returns false once its stack is empty, which ends the loop; the list is then the one
    // first loaded.
    while (editor.Undo()) {
    }
    EXPECT_EQ(Shape(editor), "AA");
    EXPECT_FALSE(editor.Undo());
}

TEST(ConditionListEditorTest, TheListHandedOutIsADeepCopyInLineOrder)
{
    CConditionListEditor editor;
    CConditionsEVORList list = Lines({"AA", "KK"});
    editor.SetConditionList(list, 5); // a stale index selects nothing
    EXPECT_EQ(editor.GetSelected(), -1);
    // Changing the source after loading must not reach the editor, so its lines cannot be shared
    // with the caller's list.
    list.GetAt(0)->AddRangeTextCondition("QQ");
    EXPECT_EQ(Shape(editor), "AA|KK");
    auto pOut = editor.GetConditionList();
    ASSERT_EQ(pOut->GetCount(), 2);
    EXPECT_TRUE(*pOut->GetAt(1) == *editor.GetLine(1));
    // The line handed out is equal in content but lies at another address, so the caller can
    // change it without touching the editor.
    EXPECT_NE(pOut->GetAt(1), editor.GetLine(1));
}
