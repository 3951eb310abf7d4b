#include "platform/storage/PreferenceStore.h"

#include <array>
#include <fmt/format.h>
#include <utility>

#include "platform/base/Console.h"

namespace Platform {
namespace {

constexpr std::string_view MainFile = "preferences.json";
constexpr std::string_view BackupFile = "preferences.backup.json";

} // namespace

PreferenceStore::PreferenceStore(Folder folder) : _folder(std::move(folder)) {
    std::optional<Json> entries = Load(MainFile);
    _goodCopy = Load(BackupFile).value_or(Json::Object());
    _isDirty |= !entries && _goodCopy.Size() > 0;
    _entries = std::move(entries).value_or(_goodCopy);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const Json& entry = _entries[key];
    return entry.IsText() && !entry.HasProblem() ? entry.AsText() : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const Json& entry = _entries[key];
    return entry.IsNumber() ? ToInt(entry.AsNumber()) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Json& entry = _entries[key];
    const bool fits = entry.IsNumber() && std::abs(entry.AsNumber()) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(entry.AsNumber()) : fallback;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    _isDirty |= _entries.Remove(key);
}

void PreferenceStore::DeleteAll() {
    _entries = _goodCopy = Json::Object();
    _isDirty = _isCleared = true;
}

bool PreferenceStore::Flush() {
    if (!_isDirty)
        return true;
    try {
        const std::string text = FileText(_entries, MainFile);
        // After everything was deleted, the good copy goes first: a kill between the two writes then leaves the old
        // file whole, settings and all, where the other order would bring its save back from the good copy without
        // them.
        for (const std::string_view file :
             _isCleared ? std::array{BackupFile, MainFile} : std::array{MainFile, BackupFile})
            _folder.Write(file, text);
        _isDirty = _isCleared = _isFailing = false;
    } catch (const FileError& error) {
        if (!std::exchange(_isFailing, true))
            Console::LogError(fmt::format("Progress and settings are not being saved. {}", error.what()));
    }
    OnFlushed.Invoke(!_isDirty);
    return !_isDirty;
}

std::string PreferenceStore::FileText(const Json& entries, std::string_view file) const {
    // Indentation may take more bytes than the entries themselves, such as a long list of small numbers.
    std::string text = entries.Dump(/*indented=*/true) + '\n';
    if (text.size() > MostBytes)
        text = entries.Dump() + '\n';
    // The usual form of a number may be longer than the one it was read in, such as 1e+300 for 1e300.
    if (text.size() > MostBytes)
        text = entries.DumpShortest() + '\n';
    // The next launch would refuse it, and start afresh.
    if (text.size() > MostBytes)
        throw FileError(fmt::format("Cannot write {}: it would hold {} bytes, more than the {} that are read back",
                                    _folder.PathOf(file), text.size(), MostBytes));
    return text;
}

void PreferenceStore::Set(std::string_view key, Json value) {
    if (_entries[key] == value)
        return;
    _entries.Set(key, std::move(value));
    _isDirty = true;
}

void PreferenceStore::TakeCorrections(std::vector<std::string> corrected, std::vector<std::string>* lost) {
    if (!lost && !corrected.empty())
        throw JsonError(corrected.front()); // as a salvaging read would, which lists the others as well
    if (lost)
        lost->insert(lost->end(), corrected.begin(), corrected.end());
}

// The last successful read gives the record.
void PreferenceStore::ReadOrRecover(std::string_view key, const Reader& read) {
    std::string stored;
    std::vector<std::string> lost;
    // What can be read of an entry that is not whole: the record stored as its object, or the bytes of a text that is
    // not UTF-8 as they stood, so that only the cell that holds them is lost.
    const auto documentOf = [](const Json& entry, std::vector<std::string>* remarks) {
        return entry.IsObject()
                   ? entry
                   : Json::ParseObjectWithin(entry.IsText() ? entry.AsText() : JsonReader(entry).Text(), remarks);
    };
    std::optional<Json> goodCopy; // what can be read of the good copy's entry, where that is not whole either
    const auto problemWith = [&](const Json& entry, bool isWholeNeeded) -> std::optional<std::string> {
        try {
            if (isWholeNeeded)
                stored = read(Json::Parse(JsonReader(entry).Text()), nullptr, nullptr);
            else
                stored = read(documentOf(entry, &lost), &lost, goodCopy ? &*goodCopy : nullptr);
            return std::nullopt;
        } catch (const JsonError& error) {
            return error.what();
        }
    };
    const Json& entry = _entries[key];
    const bool isMissing = JsonReader(entry).IsNull(); // also where the file repeats it as null
    const bool isEmpty = entry == Json("");
    const std::optional<std::string> problem = isMissing ? "it is null or missing"
                                               : isEmpty ? "it is empty"
                                                         : problemWith(entry, /*isWholeNeeded=*/true);
    if (!problem)
        return;
    const bool hasGoodCopy = !problemWith(_goodCopy[key], /*isWholeNeeded=*/true);
    // Its writer leaves no empty or missing entry where it has written one, but one that was never written reads so.
    if ((isMissing || isEmpty) && !hasGoodCopy)
        return;

    if (!hasGoodCopy && !JsonReader(_goodCopy[key]).IsNull()) {
        try {
            goodCopy = documentOf(_goodCopy[key], nullptr);
        } catch (const JsonError&) {
        }
    }
    const std::string kept = FreeDamagedName();
    const bool isUsable = !hasGoodCopy && !problemWith(entry, /*isWholeNeeded=*/false);
    std::erase(lost, *problem);
    lost.insert(lost.begin(), *problem);
    Console::LogError(fmt::format(
        "The saved entry {} is damaged ({}); keeping it in {}{}", key, fmt::join(lost, "; "), kept,
        hasGoodCopy            ? " and using the good copy"
        : isUsable && goodCopy ? " and using what it holds, where what does not read takes the good copy's if "
                                 "that is whole, or else its default"
        : isUsable             ? " and using what it holds, where what does not read takes its default"
                               : ""));
    try {
        _folder.Write(kept, FileText(_entries, kept), Folder::Room::None); // written once
    } catch (const FileError& error) {
        Console::LogError(error.what());
    }
    if (hasGoodCopy)
        Set(key, _goodCopy[key]);
    else if (isUsable)
        Set(key, stored);
    else
        DeleteKey(key);
}

std::optional<Json> PreferenceStore::Load(std::string_view file) {
    const std::string kept = FreeDamagedName();
    std::optional<std::string> text;
    std::string problem;
    try {
        text = _folder.ReadIfExists(file, MostBytes);
        if (!text)
            return std::nullopt;
        Json entries = Json::Parse(*text);
        JsonReader(entries).Expect(Json::Kind::Object);
        return entries;
    } catch (const std::runtime_error& error) {
        problem = error.what();
    }
    // Bytes around the object, and entries that are not JSON, cost only themselves.
    std::optional<Json> entries;
    try {
        if (text)
            entries = Json::ParseObjectWithin(*text);
    } catch (const JsonError&) {
    }
    if (entries) {
        // Such an entry reads as missing, but a record in text that is not UTF-8 is read from its bytes.
        std::vector<std::string> lost = {problem};
        for (std::size_t i = 0; i < entries->Size(); ++i)
            if ((*entries)[i].HasProblem())
                lost.push_back(fmt::format("{}: {}", entries->KeyAt(i), (*entries)[i].Problem()));
        Console::LogError(fmt::format("{} is not all JSON ({}); keeping it as {} and using the rest of it",
                                      _folder.PathOf(file), fmt::join(lost, "; "), kept));
        try {
            _folder.Write(kept, *text, Folder::Room::None);
        } catch (const FileError& error) {
            Console::LogError(error.what());
        }
        _isDirty = true; // written again without them
        return entries;
    }
    Console::LogError(fmt::format("{} cannot be read ({}); keeping it as {}", _folder.PathOf(file), problem, kept));
    try {
        _folder.Rename(file, kept);
    } catch (const FileError& error) {
        Console::LogError(error.what());
    }
    return std::nullopt;
}

std::string PreferenceStore::FreeDamagedName() const {
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("preferences.damaged-{}.json", number); !_folder.Exists(name))
            return name;
}

} // namespace Platform
