#include "platform/base/Object.h"

#include <deque>
#include <vector>

namespace Platform {
namespace {

struct SlotTable {
    std::deque<ObjectSlot> slots; // a deque never moves its elements
    std::vector<ObjectSlot*> free;
};

// Never destroyed: static Refs and objects may be read or released at exit, in any order.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

} // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        _slot = &table.slots.emplace_back();
    } else {
        _slot = table.free.back();
        table.free.pop_back();
    }
}

Object::~Object() {
    ++_slot->generation;
    ++_slot->life;
    Table().free.push_back(_slot);
}

void ThrowNullReference() {
    throw std::logic_error("Followed a reference that is null or whose object was destroyed");
}

} // namespace Platform
