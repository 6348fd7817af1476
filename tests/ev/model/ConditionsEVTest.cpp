#include "ev/model/ConditionsEVORList.h"
#include "ev/model/UndoStackConditionsEV.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// Three of a kind, trips, top kicker or better.
constexpr int kTripsTopKicker[16] = {6, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Flush draw to the 2nd nuts or better, any hole cards.
constexpr int kFlushDraw2nd[16] = {0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 0, 0, 0, 0, 0, 0};

std::string Reparsed(const std::string& strText)
{
    auto pList = CConditionsEVORList::ParseSaveText(strText);
    return pList ? pList->GetSaveText() : std::string("<null>");
}

} // namespace

TEST(ConditionsEVTest, AddRefusesNonPositivePercentagesAndReplacesEqualEntries)
{
    CConditionsEVANDList list;
    EXPECT_FALSE(list.AddHandStrengthCondition(0.0, kTripsTopKicker));
    EXPECT_FALSE(list.AddEquityCondition(-1.0, 0, 100, 0, 100, 0, 0, 2));
    EXPECT_EQ(list.GetCount(), 0);

    EXPECT_TRUE(list.AddHandStrengthCondition(100.0, kTripsTopKicker));
    EXPECT_TRUE(list.AddHandStrengthCondition(100.0, kTripsTopKicker));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.AddHandStrengthCondition(50.0, kTripsTopKicker)); // another percentage: a second entry
    EXPECT_EQ(list.GetCount(), 2);

    int anBoard[32] = {};
    anBoard[0] = 1;
    list.AddBoardCondition(100.0, anBoard);
    anBoard[5] = 1; // differs only in the four-of-a-kind flag
    list.AddBoardCondition(100.0, anBoard);
    list.AddBoardCondition(100.0, anBoard);
    EXPECT_EQ(list.GetCount(), 4);

    list.AddRangeTextCondition("AA");
    list.AddRangeTextCondition("AA");
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetAt(4)->m_strRange, "AA");
    EXPECT_EQ(list.GetAt(5), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
}

// An entry replaces only an entry of its own kind: a condition of another kind whose fields happen to read
// alike is the user's and stays.
TEST(ConditionsEVTest, AddingAConditionKeepsEveryConditionOfAnotherKind)
{
    const int anNone[16] = {}; // a hand-strength entry stores no equity bounds: all read 0
    const int anBoardNone[32] = {};
    struct Case
    {
        const char* name;
        std::function<void(CConditionsEVANDList&)> add;
    };
    const Case aCases[] = {
        {"equity with zero bounds",
         [](CConditionsEVANDList& l) { l.AddEquityCondition(100.0, 0, 0, 0, 0, 0, 0, 0); }},
        {"board texture with no flag",
         [&](CConditionsEVANDList& l) { l.AddBoardCondition(100.0, anBoardNone); }},
        {"empty range text", [](CConditionsEVANDList& l) { l.AddRangeTextCondition(""); }},
        {"hand strength with no value",
         [&](CConditionsEVANDList& l) { l.AddHandStrengthCondition(100.0, anNone); }},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.name);
        CConditionsEVANDList list;
        ASSERT_TRUE(list.AddHandStrengthCondition(100.0, anNone));
        ASSERT_TRUE(list.AddEquityCondition(100.0, 0, 0, 0, 0, 0, 0, 0));
        int anBoard[32] = {};
        ASSERT_TRUE(list.AddBoardCondition(100.0, anBoard));
        list.AddRangeTextCondition("");
        ASSERT_EQ(list.GetCount(), 4);

        c.add(list);
        // The one entry of the added kind is replaced; the three others stay, in their order.
        EXPECT_EQ(list.GetCount(), 4) << list.GetSaveText();
        std::set<int> kinds;
        for (int i = 0; i < list.GetCount(); ++i)
            kinds.insert(list.GetAt(i)->m_nKind);
        EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    }
}

TEST(ConditionsEVTest, PercentageIsTheProductOfTheEntries)
{
    CConditionsEVANDList list;
    EXPECT_DOUBLE_EQ(list.GetPercentage(), 100.0);
    list.AddHandStrengthCondition(50.0, kTripsTopKicker);
    list.AddHandStrengthCondition(50.0, kFlushDraw2nd);
    EXPECT_DOUBLE_EQ(list.GetPercentage(), 25.0); // 100 x 0.5 x 0.5
}

TEST(ConditionsEVTest, AllHandsListIsRecognised)
{
    auto pAll = CConditionsEVORList::CreateAllHands();
    EXPECT_TRUE(pAll->IsAllHands());
    EXPECT_EQ(pAll->GetSaveText(), "0,100.00,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    pAll->GetAt(0)->AddHandStrengthCondition(100.0, kTripsTopKicker);
    EXPECT_FALSE(pAll->IsAllHands());
    // A flush draw attached to made hand 12 is not all hands.
    CConditionsEVEntry entry;
    entry.m_nMadeHand = 12;
    entry.m_nFlushDraw = 1;
    entry.m_nStraightDraw = 0;
    EXPECT_FALSE(entry.IsAllHands());
}

TEST(ConditionsEVTest, EveryKindRoundTripsThroughItsSaveText)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
    };
    const Case aCases[] = {
        {"hand strength", "0,50.00,6,0,1,0,1,1,0,0,0,0,0,0,0,0,0,0"},
        {"equity with its four bounds", "1,100.00,10.0,60.0,20.0,80.0,1,3,0"},
        {"range text with commas", "2,50:AA, KK,AKs"},
        {"range text starting with a comma", "2,,QQ"},
        {"board texture", "3,75.50,1,0,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,1"},
        {"two AND lists",
         "0,100.00,8,1,2,1,1,0,0,0,0,0,0,0,0,0,0,0&3,100.00,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
         "0,0,0,0,0,0,0,0,0,0,0,0,0,1|2,AKo"},
        {"range entry not first", "1,90.00,0.0,50.0,0.0,100.0,0,0,2&2,TT+"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Reparsed(c.strText), c.strText);
    }
    // The equity entry's bounds are stored with one decimal and read back.
    auto pList = CConditionsEVANDList::ParseSaveText("1,100.00,10.0,60.0,20.0,80.0,1,3,0");
    ASSERT_TRUE(pList);
    const CConditionsEVEntry& e = *pList->GetAt(0);
    EXPECT_EQ(e.m_nKind, 1);
    EXPECT_DOUBLE_EQ(e.m_dEquityFrom, 10.0);
    EXPECT_DOUBLE_EQ(e.m_dEquityTo, 60.0);
    EXPECT_DOUBLE_EQ(e.m_dBestFrom, 20.0);
    EXPECT_DOUBLE_EQ(e.m_dBestTo, 80.0);
    EXPECT_EQ(e.m_nPlayability, 3);
    EXPECT_EQ(e.m_nEquityStreet, 0);
}

TEST(ConditionsEVTest, ReadingOddTextsFollowsTheSplitRules)
{
    struct Case
    {
        const char* pszName;
        const char* pszText;
        const char* pszSaved;
    };
    const Case aCases[] = {
        {"empty text", "", "<null>"},
        {"leading bar: no AND lists", "|0,100.00,12", ""},
        {"range text with & is cut", "2,AA&KK", "2,AA"},
        {"range text with | is cut, the rest holds no condition and is dropped", "2,AA|KK", "2,AA"},
        {"unknown kind skipped", "7,1,2,3&2,AA", "2,AA"},
        {"missing fields read as 0", "0,40", "0,40.00,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"percentage 0 dropped", "0,0,12&2,KK", "2,KK"},
        {"no number reads as 0", "0,abc,5", ""},
        // Numbers are read as the text keeps them: a share that would be saved as 0.00 is dropped, and
        // entries that would be saved alike are one.
        {"share below the text's hundredths dropped", "0,0.001,12&2,KK", "2,KK"},
        {"share rounded to hundredths", "3,0.006,1",
         "3,0.01,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
        {"equity bounds equal in tenths are one entry", "1,50,10.01,60,0,100,0,0,0&1,50,10.04,60,0,100,0,0,0",
         "1,50.00,10.0,60.0,0.0,100.0,0,0,0"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Reparsed(c.pszText), c.pszSaved);
    }
}

TEST(ConditionsEVTest, CopiesAreDeepAndCopyTheRange)
{
    CConditionsEVORList source;
    auto pAnd = std::make_unique<CConditionsEVANDList>();
    pAnd->AddHandStrengthCondition(100.0, kTripsTopKicker);
    pAnd->m_Range.SetText("AA", kNoRankings);
    pAnd->m_strRange = "AA";
    source.Add(std::move(pAnd));

    CConditionsEVORList copy(source);
    source.GetAt(0)->RemoveAll();
    source.GetAt(0)->m_Range.Clear();
    ASSERT_EQ(copy.GetCount(), 1);
    ASSERT_EQ(copy.GetAt(0)->GetCount(), 1);
    EXPECT_EQ(copy.GetAt(0)->GetAt(0)->m_nMadeHandOption2Compare, 1);
    EXPECT_EQ(copy.GetAt(0)->m_strRange, "AA");
    EXPECT_EQ(copy.GetAt(0)->m_Range.CountCombos(), 6);

    const CConditionsEVORList& self = copy;
    copy = self; // self-assignment keeps the list
    EXPECT_EQ(copy.GetCount(), 1);
}

TEST(ConditionsEVTest, ConditionUndoStackHandsListsBackAndPopsNullWhenEmpty)
{
    CUndoStackConditionsEV stack;
    EXPECT_EQ(stack.Pop(), nullptr);
    stack.Push(nullptr);
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(CConditionsEVORList::CreateAllHands());
    stack.Push(CConditionsEVORList::ParseSaveText("2,AA"));
    EXPECT_EQ(stack.GetCount(), 2);
    EXPECT_EQ(stack.Pop()->GetSaveText(), "2,AA");
    stack.Push(CConditionsEVORList::ParseSaveText("2,KK"));
    stack.RemoveAll();
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(CConditionsEVANDListTest, ListWhoseEntriesAreAllDroppedIsNoList)
{
    for (const char* pszText : {"7,1", "0,0,12", "9&8,3", "1,-5,0,0,0,0,0,0,0"}) {
        SCOPED_TRACE(pszText);
        EXPECT_EQ(CConditionsEVANDList::ParseSaveText(pszText), nullptr);
    }
    // In an OR list the dropped AND list leaves the others.
    auto pOr = CConditionsEVORList::ParseSaveText("7,1|2,AA");
    ASSERT_NE(pOr, nullptr);
    EXPECT_EQ(pOr->GetCount(), 1);
    EXPECT_EQ(pOr->GetSaveText(), "2,AA");
}
