#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/storage/JsonDocument.h"

namespace Platform {

// Builds a document from a parser's events, without recursion. The events are those of nlohmann's SAX interface, so
// that its parser can send them; the tolerant parser sends them too, and marks the cells that are not JSON.
class JsonBuilder {
public:
    Json Root;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    template <class Binary>
    bool binary(Binary&) {
        return false;
    }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name);
    bool parse_error(std::size_t, const std::string&, const std::exception& error);

    // A cell that is not JSON: a null that says why, or text whose bytes stand as they were.
    void Unreadable(std::string problem);
    void NotUtf8(std::string text);
    // The value last put into the open object, whose member turned out not to be JSON, becomes such a cell.
    void MarkLast(std::string problem);
    // Where the next cell of the open container would go, as a reader names it, followed by ": ", such as
    // "Finds[2]: "; empty at the root object.
    std::string PathOfNext() const;

private:
    static Json UnreadableCell(std::string problem);
    bool Put(Json value);
    bool Open(Json container);
    bool Close();

    std::vector<Json> _open;
};

} // namespace Platform
