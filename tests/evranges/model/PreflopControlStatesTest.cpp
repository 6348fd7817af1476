/*
 * Runs a table of inputs through ComputePreflopControlStates and compares the shown and enabled
 * values of one control id per row. Each row starts from a default input, lets its function change
 * a few fields, and looks the id up through StateOf. Several rules can touch the same control, so
 * the rows check the result after all of them have run, not the effect of a single rule.
 */
#include "evranges/model/PreflopControlStates.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns the state by value, because the map it is found in ends with this function. The rules
// are computed afresh on each call.
PreflopControlState StateOf(const PreflopControlInput& in, int nId)
{
    const auto states = ComputePreflopControlStates(in);
    const auto it = states.find(nId);
    // An id without an entry gives a default state instead of a failure, so a rule that skips a
    // control can be compared like one that sets it.
    return it == states.end() ? PreflopControlState{} : it->second;
}

} // namespace

TEST(PreflopControlStatesTest, EachRuleInItsOrder)
{
    struct Case
    {
        const char* pszWhat;
        // Changes only the fields the row is about. An empty function tests the defaults.
        std::function<void(PreflopControlInput&)> fnSet;
        int nId;
        // 1 is shown and 0 hidden. -1 is expected where the rules leave visibility alone, and
        // nEnabled uses the same three values.
        int nShown;
        int nEnabled;
    } aCases[] = {
        {"OK needs the edited group's text", [](PreflopControlInput&) {}, 1, -1, 0},
        {"OK with text", [](PreflopControlInput& in) { in.bEditedGroupHasText = true; }, 1, -1, 1},
        // 1349 is enabled by the first rule and then follows check box 1290.
        {"info 1349 off", [](PreflopControlInput&) {}, 1349, -1, 0},
        {"info 1349 on", [](PreflopControlInput& in) { in.bInfoChecked = true; }, 1349, -1, 1},
        {"1348 always", [](PreflopControlInput&) {}, 1348, -1, 1},
        {"1318 hidden but enabled", [](PreflopControlInput&) {}, 1318, 0, 1},
        {"tree buttons untouched without an item", [](PreflopControlInput&) {}, 1311, -1, -1},
        {"delete for a user range", [](PreflopControlInput& in) { in.nTreeKind = 3; }, 1311, -1, 1},
        {"no delete for a predefined range", [](PreflopControlInput& in) { in.nTreeKind = 0; }, 1311, -1, 0},
        {"note only for a user range", [](PreflopControlInput& in) { in.nTreeKind = 2; }, 1363, -1, 0},
        {"create folder on the user root", [](PreflopControlInput& in) { in.nTreeKind = 1; }, 1314, -1, 1},
        {"up: not right below the user root",
         [](PreflopControlInput& in) {
             // The kind is set too, since 1311 expects -1 without an item, while this row wants an
             // explicit 0.
             in.nTreeKind = 3;
             in.bTreeItemBelowUserRoot = true;
         },
         1316, -1, 0},
        {"down with a next sibling",
         [](PreflopControlInput& in) {
             // Kind 2 is enough for 1317, although the same kind leaves 1363 disabled.
             in.nTreeKind = 2;
             in.bTreeItemHasNextSibling = true;
         },
         1317, -1, 1},
        {"save needs the entire range",
         [](PreflopControlInput& in) {
             // Text alone enables id 1, but here 1305 stays at 0 in spite of it.
             in.nTreeKind = 0;
             in.bEditedGroupHasText = true;
         },
         1305, -1, 0},
        {"undo", [](PreflopControlInput& in) { in.bCanUndo = true; }, 1550, -1, 1},
        {"redo", [](PreflopControlInput& in) { in.bCanUndo = true; }, 1551, -1, 0},
        {"text input hidden on tab 0", [](PreflopControlInput&) {}, 1449, 0, -1},
        {"text input shown on tab 1", [](PreflopControlInput& in) { in.nTab = 1; }, 1449, 1, -1},
        {"weighting radios always hidden", [](PreflopControlInput& in) { in.nTab = 1; }, 1456, 0, -1},
        {"Go! hidden on tab 0 even with a valid text",
         [](PreflopControlInput& in) { in.bValidTextInput = true; }, 1399, 0, 0},
        {"Go! shown but disabled for a bad text", [](PreflopControlInput& in) { in.nTab = 1; }, 1399, 1, 0},
        {"Go! with a valid text",
         [](PreflopControlInput& in) {
             // Both conditions are needed: for 1399 the valid text alone gives 0/0 and the tab
             // alone gives 1/0. Together they give 1/1, checked here on 1398.
             in.nTab = 1;
             in.bValidTextInput = true;
         },
         1398, 1, 1},
        // The group buttons are enabled by rule 4 and hidden by rule 23.
        {"group buttons", [](PreflopControlInput&) {}, 1528, 0, 1},
        {"screenshot hidden", [](PreflopControlInput&) {}, 6, 0, 1},
        {"band sliders hidden and disabled", [](PreflopControlInput&) {}, 1480, 0, 0},
        // Rule 19 hides the condition box, rule 20 enables it with a board, rule 24 decides "Delete".
        {"condition combo with a board", [](PreflopControlInput& in) { in.bBoard = true; }, 1213, 0, 1},
        {"condition delete with a board but no condition", [](PreflopControlInput& in) { in.bBoard = true; },
         1353, 0, 0},
        {"condition delete with a condition", [](PreflopControlInput& in) { in.nPredefinedConditions = 1; },
         1353, 0, 1},
        {"hand-strength combos without a board", [](PreflopControlInput&) {}, 1030, 0, 0},
        {"hand-strength combos with a board are left alone",
         [](PreflopControlInput& in) { in.bBoard = true; }, 1030, 0, -1},
        {"evaluate", [](PreflopControlInput&) {}, 1408, 0, 0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        // A new input for each row keeps one row's settings out of the next.
        PreflopControlInput in;
        c.fnSet(in);
        const PreflopControlState state = StateOf(in, c.nId);
        EXPECT_EQ(state.nShown, c.nShown);
        EXPECT_EQ(state.nEnabled, c.nEnabled);
    }
}
