/*
 * Keeps, in one map for the whole process, the directions and the last sorted column that clicks
 * on list headers build up and that a reopened list reads back.
 */
#include "common/ListSortOrders.h"

#include <map>

namespace {

struct ListSortOrder
{
    std::map<int, bool> mapDescending;
    int nSortedColumn = -1;
};

std::map<std::string, ListSortOrder>& Orders()
{
    static std::map<std::string, ListSortOrder> s_mapOrders;
    return s_mapOrders;
}

} // namespace

bool ToggleListSortDirection(const std::string& strList, int nColumn)
{
    ListSortOrder& order = Orders()[strList];
    bool& bDescending = order.mapDescending[nColumn];
    bDescending = !bDescending;
    order.nSortedColumn = nColumn;
    return bDescending;
}

int GetListSortedColumn(const std::string& strList, bool& bDescending)
{
    bDescending = false;
    const auto it = Orders().find(strList);
    if (it == Orders().end() || it->second.nSortedColumn < 0)
        return -1;
    // The toggle that set this column also made its entry, so operator[] finds it and adds
    // nothing.
    bDescending = it->second.mapDescending[it->second.nSortedColumn];
    return it->second.nSortedColumn;
}

void ForgetListSortOrders()
{
    Orders().clear();
}
