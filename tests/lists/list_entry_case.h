#pragma once
// A row of the entry tables of the list tests: a value typed into an item, with the item's
// remembered value, what the commit does with it and what the mark then holds.
#include "lists/common/list_cells.h"

namespace listtest {

struct EntryCase {
    const char* item;
    const char* remembered;
    const char* typed;
    lists::ListCommitKind kind;
    const char* stored;
};

} // namespace listtest
