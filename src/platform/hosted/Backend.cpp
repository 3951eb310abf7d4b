/*
 * Reads and writes JSON documents in a folder or on a web server, chosen by the form of the
 * location. Read and Write first wait a frame, require a network and turn the path into a checked
 * file name. Web requests all pass through Send, which picks the time-out and reports the outcome
 * to Note. Note keeps the answer count and the silent flag that decide how the next Send behaves.
 */
#include "platform/hosted/Backend.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>

#include "platform/base/Text.h"
#include "platform/hosted/Device.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

constexpr int NotFound = 404;
const std::string WrittenNodes = "backend/";
// Bytes. The largest document, the game database, takes about a hundred thousand.
constexpr std::size_t MostDocumentBytes = 16 << 20;

// "/GameData/stages" becomes "GameData/stages.json". The segments are checked before the name
// reaches a folder or an address, and one that is not a safe name throws.
std::string FileOf(std::string_view path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    if (!std::ranges::all_of(Split(path, '/'), IsSafeName))
        throw std::invalid_argument(fmt::format("Refused the unsafe path \"{}\"", path));
    return fmt::format("{}.json", path);
}

} // namespace

// The short time-out never exceeds the whole one: given 0.1 and 0.25 seconds, both are 0.1.
Backend::Backend(std::string location, float timeoutSeconds, float silentTimeoutSeconds)
    : _location(location.empty() ? Files::Content().PathOf("backend") : std::move(location)),
      _timeoutSeconds(timeoutSeconds), _silentTimeoutSeconds(std::min(silentTimeoutSeconds, timeoutSeconds)) {}

Task<bool> Backend::CheckDependencies() {
    co_await NextFrame();
    co_return !IsWeb() || Url::IsWebAddress(_location);
}

Task<std::optional<std::string>> Backend::Read(std::string path) {
    co_await NextFrame();
    Http::Get().RequireNetwork();
    const std::string file = FileOf(path);
    std::optional<std::string> text;
    if (IsWeb()) {
        HttpResponse response = co_await Send(RequestFor(file));
        // A 404 means that the node has no value, so the text stays empty. Other failures throw,
        // so a caller can tell an absent document from an unreachable one.
        if (response.Succeeded())
            text = std::move(response.Body);
        else if (response.Status != NotFound)
            throw std::runtime_error(response.Error);
    } else {
        const bool wasWritten = Files::Data().Exists(WrittenNodes + file);
        text = wasWritten ? Files::Data().Read(WrittenNodes + file, MostDocumentBytes)
                          : Folder(_location).ReadIfExists(file, MostDocumentBytes);
    }
    // A document holding just a JSON null counts as no value, like a missing file.
    if (text && Trim(*text) == "null")
        text.reset();
    co_return text;
}

Task<> Backend::Write(std::string path, std::string json) {
    co_await NextFrame();
    Http::Get().RequireNetwork();
    const std::string file = FileOf(path);
    if (!IsWeb()) {
        Files::Data().Write(WrittenNodes + file, json);
        co_return;
    }
    HttpRequest request = RequestFor(file);
    request.Method = "PUT";
    request.Headers["Content-Type"] = "application/json";
    request.Body = std::move(json);
    const HttpResponse response = co_await Send(std::move(request));
    if (!response.Succeeded())
        throw std::runtime_error(response.Error);
}

Task<HttpResponse> Backend::Send(HttpRequest request) {
    const struct Open {
        int& count;
        explicit Open(int& requests) : count(++requests) {}
        ~Open() { --count; } // also when the task is dropped
    } open(_openRequests);
    // Remembers the answer count at sending. If it is 7 now and another request's answer makes it
    // 8, a later time-out of this one does not mark the server silent.
    const Attempt attempt{.answersBefore = _answers};
    // While the server is silent, the first request becomes the probe. Those sent before the probe
    // ends get the short time-out.
    const bool isProbe = _isSilent && !_isProbing;
    if (_isSilent && !isProbe)
        request.TimeoutSeconds = _silentTimeoutSeconds;
    Future<HttpResponse> answer = Http::Get().Send(std::move(request));
    if (!isProbe) {
        HttpResponse response = co_await answer;
        Note(attempt, response);
        co_return response;
    }

    // The one request that keeps the whole time-out while the server is thought silent. The caller waits the short
    // one; the request goes on, and an answer, however slow, makes the server heard again.
    _isProbing = true;
    // Tied to the Backend and not to this task, so the outcome is still noted after the caller has
    // been given its time-out below.
    answer.Then(this, [this, attempt](const HttpResponse& response) {
        _isProbing = false;
        Note(attempt, response);
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(_silentTimeoutSeconds);
    // Looks once a frame, so the caller's wait ends on the first frame at or after the short
    // time-out.
    while (!answer.IsDone() && std::chrono::steady_clock::now() < end)
        co_await NextFrame();
    if (!answer.IsDone())
        co_return HttpResponse{.Error = "Timeout was reached", .TimedOut = true};
    HttpResponse response = answer.Get();
    Note(attempt, response);
    co_return response;
}

void Backend::Note(const Attempt& attempt, const HttpResponse& response) {
    // Any status, even a 404 or 500, proves that the server is heard. A failure with status 0 that
    // is no time-out leaves the silent flag as it was.
    if (response.Status != 0) {
        ++_answers;
        _isSilent = false;
    } else if (response.TimedOut && attempt.answersBefore == _answers) {
        _isSilent = true; // unless the server answered another request meanwhile
    }
}

Task<std::optional<std::string>> Backend::SignInAnonymously() {
    co_await NextFrame();
    if (!Http::Get().IsReachable())
        co_return std::nullopt; // no user, as a back end that cannot be reached answers
    co_return "anonymous-" + Device::Get().InstallationId();
}

bool Backend::IsWeb() const {
    return Contains(_location, "://");
}

HttpRequest Backend::RequestFor(const std::string& file) const {
    // A blank is the one character of a safe name that an address cannot hold.
    return {.Url = Url::Join(_location, ReplaceAll(file, " ", "%20")), .TimeoutSeconds = _timeoutSeconds};
}

} // namespace Platform
