#pragma once

#include <optional>

#include "platform/storage/JsonReader.h"

// Inside a record, in a public section: lists the fields that are stored, each under its own name and in this order.
// Where a key is not the field's name, or a base has fields too, write the member by hand:
//     void Fields(auto& f) { Base::Fields(f); f("key", _field); }
#define JSON_FIELDS(...)                                                                                               \
    void Fields(auto& fields) {                                                                                        \
        ::Platform::VisitFields(fields, #__VA_ARGS__, __VA_ARGS__);                                                    \
    }

namespace Platform {

// Handed to a record's Fields to fill each field from an object.
class JsonFieldReader {
public:
    explicit JsonFieldReader(const JsonReader& object);

    template <class T>
    void operator()(std::string_view key, T& field) {
        const std::optional<JsonReader> member = Take(key);
        const auto readFrom = [&field](const JsonReader& at, T& read) {
            read = field;
            ReadJson(at, read);
        };
        T read = field;
        if (!member) {
            const bool isMissing = _object.IsSalvaging() && _object.IndexOf(key) == _object.Value().Size();
            if (!isMissing || !_object.SalvageMissing(key, [&](const JsonReader& at) { readFrom(at, read); }))
                return;
        } else if (!member->IsSalvaging()) {
            return ReadJson(*member, field);
        } else if (!member->Salvage([&](const JsonReader& at) { readFrom(at, read); })) {
            return;
        }
        field = std::move(read);
    }

    // Refuses the members that no field took, where the reader refuses unknown keys or they are not JSON.
    void Finish() const;

    // The member with that key, unless it is missing or null. Valid while this reader is.
    std::optional<JsonReader> Take(std::string_view key);

private:
    const JsonReader& _object;
    std::vector<bool> _taken;
};

// Handed to a record's Fields to collect each field into an object.
class JsonFieldWriter {
public:
    template <class T>
    void operator()(std::string_view key, const T& field);

    Json Result = Json::Object();
};

// Cuts the first name off a list separated by commas.
std::string_view TakeFieldName(std::string_view& names);

void VisitFields(auto& visitor, std::string_view names, auto&... fields) {
    (visitor(TakeFieldName(names), fields), ...);
}

} // namespace Platform
