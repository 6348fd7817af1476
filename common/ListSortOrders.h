#pragma once

#include <string>

// The sort orders lists keep for as long as the program runs, so that a list window closed and opened
// again sorts on from where it was: per list (named by its window), the direction each column sorts in and
// the column sorted last. User-interface thread only.

// A click on the column's header: turns the column's direction (every column starts ascending, so the
// first click sorts descending) and makes it the list's sorted column. Returns true for descending.
bool ToggleListSortDirection(const std::string& strList, int nColumn);

// The column the list was sorted by last, -1 when none, with its direction in bDescending.
int GetListSortedColumn(const std::string& strList, bool& bDescending);

// Forgets every list's order, as at the program's start.
void ForgetListSortOrders();
