#pragma once

#include <span>

#include "platform/storage/JsonDocument.h"

namespace Platform {

// What a record does with a key that names none of its fields. Saves and hosted documents may be newer than the game;
// in shipped content such a key is a typing mistake. A key that starts with "//" is a comment and always passes.
enum class UnknownKeys { Ignore, Refuse };

// A place in a document that is being read into records. It remembers the way from the root, so that a failure can
// say "LevelData[1].Data[7].EnemyHealth: expected a number". Valid while its parent and the document are.
//
// A reader that salvages, made with a list of what is lost, reads whatever it can of a damaged document: a field whose
// value does not read keeps its default, and an element of a list, map or fast array that does not read is left
// out. Each of these adds its failure to the list. For a player's own data, where one odd value must not cost the rest.
// A cell that is not JSON (see Json::ParseTolerant) fails as such wherever it is read, and even where no field takes
// it.
class JsonReader {
public:
    explicit JsonReader(const Json& root, UnknownKeys unknownKeys = UnknownKeys::Ignore)
        : _value(root), _unknownKeys(unknownKeys) {}
    JsonReader(const Json& root, std::vector<std::string>& lost) : _value(root), _lost(&lost) {}

    const Json& Value() const { return _value; }
    JsonReader Child(std::size_t index) const { return JsonReader(*this, index); }

    // The position of the member with that key; letter case only decides between several. The size when missing.
    std::size_t IndexOf(std::string_view key) const;

    // These throw JsonError when the value is something else. Spreadsheets export loosely, so a number may come as
    // text, a truth value as a number or as text, and a text as a number or truth value.
    bool Bool() const;
    double Number(double limit) const;
    double WholeNumber(double lowest, double highest) const;
    std::string Text() const;
    void Expect(Json::Kind kind) const;
    // An object that holds each of these keys: the fields that every version of a stored record has held.
    void ExpectFields(std::span<const std::string_view> fields) const;
    // Throws JsonError where the value is a cell that is not JSON.
    void ExpectReadable() const;
    // Null, and no cell that is not JSON.
    bool IsNull() const { return _value.IsNull() && !_value.HasProblem(); }

    void RefuseUnknownKeys(const std::vector<bool>& known) const;
    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    bool IsSalvaging() const { return _lost != nullptr; }
    // Runs `read`, and gives whether it succeeded. A failure throws, or where the reader salvages, is added to what is
    // lost; `read` should then leave its target as it was.
    template <class Read>
    bool Salvage(const Read& read) const {
        if (!IsSalvaging()) {
            read();
            return true;
        }
        try {
            read();
            return true;
        } catch (const JsonError& error) {
            _lost->push_back(error.what());
            return false;
        }
    }

    // The way from the root, such as "LevelData[1].Data".
    std::string Path() const;

private:
    JsonReader(const JsonReader& parent, std::size_t index)
        : _value(parent._value[index]), _unknownKeys(parent._unknownKeys), _lost(parent._lost), _parent(&parent),
          _index(index) {}

    const Json& _value;
    UnknownKeys _unknownKeys = UnknownKeys::Ignore;
    std::vector<std::string>* _lost = nullptr; // salvages when set
    const JsonReader* _parent = nullptr;
    std::size_t _index = 0;
};

} // namespace Platform
