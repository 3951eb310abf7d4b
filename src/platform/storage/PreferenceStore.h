#pragma once

#include <functional>
#include <optional>

#include "platform/storage/Folder.h"
#include "platform/storage/Json.h"

namespace Platform {

// Named texts and numbers that last between launches, in "preferences.json". Each flush also leaves a good copy,
// "preferences.backup.json". A file that cannot be read is logged and kept as "preferences.damaged-N.json", and the
// good copy takes its place, as it does for a missing one.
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
    void DeleteAll();

    // What a stored record must hold to count as whole.
    enum class Completeness {
        AnyFields,  // nothing at all, where a missing or empty entry means that nothing was stored
        EveryField, // every field; an empty entry is damaged too, as its writer never leaves one
    };

    // A record stored as JSON text; nothing when the entry is missing, or empty while that is allowed. An entry that
    // is not whole is treated like a file that does not parse: logged, kept, and replaced by the good copy's entry if
    // that one is whole.
    template <class T>
    std::optional<T> GetRecord(std::string_view key, Completeness completeness = Completeness::AnyFields) {
        std::optional<T> record;
        const bool needsEveryField = completeness == Completeness::EveryField;
        ReadOrRecover(key, needsEveryField, [&record, needsEveryField](const std::string& text) {
            const Json document = Json::Parse(text);
            if (needsEveryField)
                RequireEveryField<T>(JsonReader(document));
            record = FromJson<T>(document);
        });
        return record;
    }

    // Writes what has changed. False when that failed: nothing saved before is lost, the changes stay pending, and
    // the first failure in a row is logged.
    bool Flush();
    bool HasPendingChanges() const { return _isDirty; }
    // Whether the last flush failed, so that changes are waiting for the disk.
    bool IsFailing() const { return _isFailing; }

private:
    using Reader = std::function<void(const std::string&)>;

    template <class T>
    static void RequireEveryField(const JsonReader& object) {
        object.Expect(Json::Kind::Object);
        T probe{};
        const auto require = [&object](std::string_view key, const auto&) {
            if (object.IndexOf(key) == object.Value().Size())
                object.Fail(std::string(key) + " is missing");
        };
        probe.Fields(require);
    }

    void Set(std::string_view key, Json value);
    void ReadOrRecover(std::string_view key, bool isEmptyDamaged, const Reader& read);
    std::optional<Json> Load(std::string_view file);
    std::string FreeDamagedName() const;

    Folder _folder;
    Json _entries = Json::Object();
    Json _goodCopy; // as it was at launch
    bool _isDirty = false;
    bool _isFailing = false;
};

} // namespace Platform
