#pragma once

#include <cstddef>
#include <string>

#include "platform/storage/JsonDocument.h"

namespace Platform {

// Where a stand-in writes what the real service would have been sent: "<name>.jsonl" in the data folder, one JSON
// object to a line, each with the "time" in UTC. A full file becomes "<name>.old.jsonl", replacing the one before, so
// a journal never takes much more than twice its capacity. A failed write is reported once and the entry dropped.
class Journal {
public:
    static constexpr std::size_t DefaultCapacity = 512 << 10; // bytes

    explicit Journal(std::string name, std::size_t capacity = DefaultCapacity)
        : _name(std::move(name)), _capacity(capacity) {}

    void Write(Json entry);

private:
    std::string _name;
    std::size_t _capacity;
    bool _isFailing = false;
};

} // namespace Platform
