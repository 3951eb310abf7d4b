#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/base/Event.h"
#include "platform/storage/Folder.h"
#include "platform/storage/Json.h"

namespace Platform {

// Named texts and numbers that last between launches, in "preferences.json". Each flush also leaves a good copy,
// "preferences.backup.json". A file that cannot be read is logged and kept as "preferences.damaged-N.json", and the
// good copy takes its place, as it does for a missing one. Bytes before or after a file's object cost only themselves,
// and so does an entry or a cell of one that is not JSON (see Json::ParseTolerant): the file is kept too, and the rest
// of its entries are used and written again.
class PreferenceStore {
public:
    explicit PreferenceStore(Folder folder);

    // The fallback stands in for an entry that is missing or of another kind.
    bool HasKey(std::string_view key) const { return _entries.Find(key) != nullptr; }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    // The next flush writes the emptied file in one step that a kill cannot split: the next launch finds either
    // everything as it was or nothing.
    void DeleteAll();

    // Puts right in a record what no play leaves there, such as a balance below zero, and says what it changed. Where
    // the record is read from an entry that is not whole, the good copy's entry comes too, if it is not whole either
    // but can be read: a value that is whole there serves, such as the same balance.
    template <class T>
    using Correction = std::function<std::vector<std::string>(T& record, const Json* goodCopy)>;

    // A record stored as JSON text. An entry is whole when it parses as the record, holds each of `required`, the
    // fields that every version of the record has held (a field that came later takes its default), and needs no
    // correction.
    //
    // Nothing when the entry is missing, null or empty with no whole one in the good copy: nothing was stored. An entry
    // that is not whole is treated like a file that does not parse: logged and kept, and replaced by the good copy's
    // entry if that one is whole. Where it is not, whatever the damaged entry holds is used, corrected and stored again
    // whole, so that the next save does not replace the last of it with a fresh record: every field that reads, where
    // a value that does not, or that is missing, takes the good copy's where that is whole, and its default where not;
    // even from an entry that holds the record's object in place of its text. Where both hold a cell whole, the
    // damaged entry's serves, as the later one.
    template <class T>
    std::optional<T> GetRecord(std::string_view key, std::span<const std::string_view> required = {},
                               const Correction<T>& correct = {}) {
        std::optional<T> record;
        ReadOrRecover(key, [&](const Json& document, std::vector<std::string>* lost, const Json* goodCopy) {
            if (lost) {
                record = SalvageFromJson<T>(document, *lost, goodCopy);
            } else {
                JsonReader(document).ExpectFields(required);
                record = FromJson<T>(document);
            }
            if (correct)
                TakeCorrections(correct(*record, goodCopy), lost);
            return ToJsonText(*record);
        });
        return record;
    }

    // Bytes: the most that a launch reads of a file, and so the most that a flush writes. A career's save and settings
    // take a few thousand.
    static constexpr std::size_t MostBytes = 2 << 20;

    // Writes what has changed, indented, or compact where only that fits in MostBytes, and with each number in its
    // shortest form where only that fits, so that whatever a launch has read it can write. False when that failed, or
    // when even that would pass MostBytes: nothing saved before is lost, the changes stay pending, and the first
    // failure in a row is logged.
    bool Flush();
    bool HasPendingChanges() const { return _isDirty; }
    // Whether the last flush failed, so that changes are waiting for the disk.
    bool IsFailing() const { return _isFailing; }
    // Raised after each flush that had changes to write: true when they reached the disk.
    Event<bool> OnFlushed;

private:
    // Reads the record from the document of an entry's text, and gives the text of the record as it is stored now.
    // Without a list of what is lost, throws JsonError unless the record is whole; with one, salvages what it can, from
    // the good copy's document too where that is given.
    using Reader =
        std::function<std::string(const Json& document, std::vector<std::string>* lost, const Json* goodCopy)>;

    // Adds them to what is lost, or without a list of it, throws JsonError for the first.
    static void TakeCorrections(std::vector<std::string> corrected, std::vector<std::string>* lost);
    // Indented, or compact where that is what fits in MostBytes. Throws FileError where even that does not.
    std::string FileText(const Json& entries, std::string_view file) const;
    void Set(std::string_view key, Json value);
    void ReadOrRecover(std::string_view key, const Reader& read);
    std::optional<Json> Load(std::string_view file);
    std::string FreeDamagedName() const;

    Folder _folder;
    Json _entries = Json::Object();
    Json _goodCopy; // as it was at launch
    bool _isDirty = false;
    bool _isCleared = false; // everything deleted, and not yet written so
    bool _isFailing = false;
};

} // namespace Platform
