#pragma once

#include "table/TableModel.h"

namespace qn {

// Shows the hourglass for the lifetime of the object and then puts back what was shown before,
// on every way out of the function that holds it.
class BusyPointer {
public:
    explicit BusyPointer(Table& table) : table_(table), before_(table.busy) { table_.busy = true; }
    ~BusyPointer() { table_.busy = before_; }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Table& table_;
    bool before_;
};

}  // namespace qn
