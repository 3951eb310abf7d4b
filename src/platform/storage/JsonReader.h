#pragma once

#include <concepts>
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
//
// Such a reader may also hold another copy of the document, as the file it was saved beside: where a cell of this one
// does not read, the same cell of the other serves if it reads whole there (the element at the same position of a
// list, the member of the same key), and so does a member that this one lacks.
class JsonReader {
public:
    explicit JsonReader(const Json& root, UnknownKeys unknownKeys = UnknownKeys::Ignore)
        : _value(root), _unknownKeys(unknownKeys) {}
    JsonReader(const Json& root, std::vector<std::string>& lost, const Json* otherCopy = nullptr)
        : _value(root), _lost(&lost), _otherCopy(otherCopy) {}

    const Json& Value() const { return _value; }
    // Without the other copy's cell, where that cell has no meaning, such as a slot that is not in use there.
    JsonReader Child(std::size_t index, bool isOtherCopyUsed = true) const {
        return JsonReader(*this, index, isOtherCopyUsed);
    }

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
    // lost; `read` should then leave its target as it was. A `read` that takes the reader to read from runs again on
    // the other copy's cell where there is one, and reads it whole or not at all; it should start afresh each time.
    template <class Read>
    bool Salvage(const Read& read) const {
        constexpr bool IsForEitherCopy = std::invocable<const Read&, const JsonReader&>;
        const auto readHere = [&] {
            if constexpr (IsForEitherCopy)
                read(*this);
            else
                read();
        };
        if (!IsSalvaging()) {
            readHere();
            return true;
        }
        try {
            readHere();
            return true;
        } catch (const JsonError& error) {
            if constexpr (IsForEitherCopy) {
                if (const Json* other = OtherCopy(); other && ReadsWhole(read, *other)) {
                    NoteServed(error.what());
                    return true;
                }
            }
            _lost->push_back(error.what());
            return false;
        }
    }
    // Where the object lacks the key and the other copy holds it, reads the other copy's member whole or not at all,
    // and gives whether it did.
    template <class Read>
    bool SalvageMissing(std::string_view key, const Read& read) const {
        const Json* object = OtherCopy();
        const Json* other = object && object->IsObject() ? object->Find(key) : nullptr;
        const bool isServed = other && !other->IsNull() && ReadsWhole(read, *other);
        if (isServed)
            NoteServed(MissingMessage(key));
        return isServed;
    }
    // The same place in the other copy, where there is one. Found when asked for, which a failure alone does: a search
    // of each object on the way.
    const Json* OtherCopy() const;

    // The way from the root, such as "LevelData[1].Data".
    std::string Path() const;

private:
    JsonReader(const JsonReader& parent, std::size_t index, bool isOtherCopyUsed)
        : _value(parent._value[index]), _unknownKeys(parent._unknownKeys), _lost(parent._lost),
          _isOtherCopyUsed(isOtherCopyUsed), _parent(&parent), _index(index) {}

    void NoteServed(std::string_view problem) const;
    std::string MissingMessage(std::string_view key) const;

    template <class Read>
    static bool ReadsWhole(const Read& read, const Json& cell) {
        try {
            read(JsonReader(cell));
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }

    const Json& _value;
    UnknownKeys _unknownKeys = UnknownKeys::Ignore;
    std::vector<std::string>* _lost = nullptr; // salvages when set
    const Json* _otherCopy = nullptr;          // of the root
    bool _isOtherCopyUsed = true;
    const JsonReader* _parent = nullptr;
    std::size_t _index = 0;
};

} // namespace Platform
