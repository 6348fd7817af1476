/*
 * Turns the state of the preflop range dialog into a map from control id to shown and enabled
 * values. The rules run from top to bottom through CRules and later ones overwrite earlier ones,
 * so their order is part of the result. A property no rule reached stays at -1.
 */
#include "evranges/model/PreflopControlStates.h"

#include <initializer_list>

namespace {

// Writes rules into a map it only refers to, so the map must outlive it. Indexing creates a
// missing entry with both properties at -1, and each method then sets just its own.
class CRules
{
  public:
    explicit CRules(std::map<int, PreflopControlState>& states) : m_states(states) {}
    void Enable(std::initializer_list<int> ids, bool bEnable)
    {
        for (int nId : ids)
            m_states[nId].nEnabled = bEnable ? 1 : 0;
    }
    void Show(std::initializer_list<int> ids, bool bShow)
    {
        for (int nId : ids)
            m_states[nId].nShown = bShow ? 1 : 0;
    }

  private:
    std::map<int, PreflopControlState>& m_states;
};

constexpr std::initializer_list<int> kGroupButtons = {1520, 1521, 1522, 1523, 1524, 1525, 1526, 1527, 1528,
                                                      1529, 1530, 1531, 1532, 1533, 1534, 1535, 1536};

} // namespace

std::map<int, PreflopControlState> ComputePreflopControlStates(const PreflopControlInput& in)
{
    std::map<int, PreflopControlState> states;
    CRules rules(states);
    rules.Enable({1437, 1315, 1325, 1438, 1312, 1326, 1308, 1348, 1349, 1350, 1360, 1290, 1390}, true);
    rules.Enable({1318}, true);
    rules.Show({1318}, false);
    rules.Enable({1}, in.bEditedGroupHasText);
    rules.Enable({1327, 1439, 1289, 1321, 1287, 1288, 1357, 6}, true);
    rules.Enable(kGroupButtons, true);
    // Must follow the general enabling above, which switches these three on regardless of the
    // check box.
    rules.Enable({1349, 1350, 1360}, in.bInfoChecked);
    rules.Enable({4, 5}, true);
    // Without a selected record the ids in this block get no entry, so their state stays unset.
    if (in.nTreeKind >= 0) {
        const bool bUserItem = in.nTreeKind == 2 || in.nTreeKind == 3;
        rules.Enable({1311, 1319}, bUserItem);
        rules.Enable({1329, 1331}, true);
        rules.Enable({1363}, in.nTreeKind == 3);
        rules.Enable({1305}, in.bEntireRangeHasText);
        // The user root counts here too, unlike in bUserItem.
        rules.Enable({1314}, in.nTreeKind >= 1 && in.nTreeKind <= 3);
        rules.Enable({1316}, bUserItem && !in.bTreeItemBelowUserRoot);
        rules.Enable({1317}, bUserItem && in.bTreeItemHasNextSibling);
    }
    rules.Enable({1291}, true);
    rules.Show({1343, 1344, 1345}, false);
    rules.Enable({1343, 1344, 1345}, true);
    rules.Show({1394, 1395, 1396, 1397}, false);
    rules.Enable({1358}, false);
    rules.Enable({1550}, in.bCanUndo);
    rules.Enable({1551}, in.bCanRedo);
    rules.Show({1452, 1449, 1359}, in.nTab == 1);
    rules.Show({1456, 1457}, false);
    // The equity and best-x% bands (1479 is the ranking slider; 1480 and 1481 the two band sliders).
    rules.Show({1400, 1333, 1401, 1351, 1334, 1402, 1352, 1335, 1480, 1403, 1336,
                1337, 1404, 1338, 1339, 1481, 1340, 1341, 1342, 1407, 1406},
               false);
    rules.Enable({1401, 1351, 1334, 1402, 1352, 1335, 1403, 1336, 1337, 1404, 1338, 1339, 1340, 1341, 1342,
                  1480, 1481},
                 false);
    rules.Show({1411, 1354, 1414, 1415, 1416, 1417, 1418, 1419, 1412, 1355, 1420, 1421, 1422, 1423, 1029,
                1028, 1413, 1356, 1030, 1031, 1032, 1033, 1034, 1035, 1393, 1213, 1346, 1353, 1424, 1208},
               false);
    rules.Enable({1411, 1354, 1412, 1355, 1413, 1356, 1393, 1213, 1346, 1353}, in.bBoard);
    // With a board the enabled state of these ids stays unset, as no other rule sets it.
    if (!in.bBoard)
        rules.Enable({1414, 1415, 1416, 1417, 1418, 1419, 1420, 1421, 1422, 1423, 1029, 1028, 1030, 1031,
                      1032, 1033, 1034, 1035},
                     false);
    rules.Enable({1407, 1406, 1408}, false);
    rules.Show({1398, 1399}, in.nTab == 1);
    rules.Enable({1398, 1399}, in.nTab == 1 && in.bValidTextInput);
    rules.Show({1385, 1408}, false);
    // Shown is separate from enabled: these stay enabled from the rule above.
    rules.Show(kGroupButtons, false);
    rules.Show({1332, 6, 1288}, false);
    // Overwrites the value set from bBoard: 1353 follows the number of conditions alone.
    rules.Enable({1353}, in.nPredefinedConditions > 0);
    return states;
}
