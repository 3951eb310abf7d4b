/*
 * Downloads text over HTTP and delivers it as a task's result, through a pair of callbacks or as a
 * console print. The general downloader's routine wraps its throwing task and turns the exception
 * into the error callback. The level downloaders build their addresses from the device's settings;
 * the contents interface wraps the file in JSON and base64, which is undone before the text is
 * passed on, while the raw file is passed on as it comes.
 */
#include "data/downloads/Downloaders.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/Device.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/storage/Json.h"

namespace Game {
namespace {

constexpr const char* LevelRepository = "OrrowinAI/ZuzaDuve009";

struct GitHubApiResponse {
    std::string content; // the file, in base64

    JSON_FIELDS(content)
};

Future<HttpResponse> Fetch(std::string url) {
    return Http::Get().Send({.Url = std::move(url)});
}

void Tell(const TextCallback& callback, const std::string& text) {
    if (callback)
        callback(text);
}

// Empty when the reply holds no file.
std::string FileIn(const std::string& reply) {
    try {
        // Base64 that does not decode, a reply of another shape and an empty file all end as empty
        // text, which the caller reports as one error.
        return DecodeBase64(FromJsonText<GitHubApiResponse>(reply).content).value_or("");
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace

Task<std::string> DataDownloader::DownloadDataAsync(std::string dataSourceUrl) {
    Console::Log("Attempting to download data from: " + dataSourceUrl);
    OrrowinLogger::Log("Sending the request...");
    const HttpResponse response = co_await Fetch(dataSourceUrl);
    if (!response.Succeeded()) {
        const std::string message = "Error while downloading data: " + response.Error;
        Console::LogError(message);
        throw std::runtime_error(message);
    }
    Console::Log("Data downloaded successfully: " + response.Body);
    co_return response.Body;
}

Routine DataDownloader::DownloadData(std::string dataSourceUrl, TextCallback onSuccess, TextCallback onError) {
    // Declared outside the try block so that onSuccess can run after it. Were it called inside, a
    // runtime_error thrown by that callback would reach onError as if the download had failed.
    std::string body;
    try {
        body = co_await DownloadDataAsync(dataSourceUrl);
    } catch (const std::runtime_error& error) {
        co_return Tell(onError, error.what());
    }
    Tell(onSuccess, body);
}

Routine CSVDownloader::Download() {
    const HttpResponse response = co_await Fetch(csvUrl);
    if (response.Succeeded())
        Console::Log("CSV Data: " + response.Body);
    else
        Console::LogError(": Error: " + response.Error);
}

void GitHubFileDownloader::LoadLevelData(int level, TextCallback onSuccess, TextCallback onError) {
    StartRoutine(DownloadFileFromGitHubCR(level, std::move(onSuccess), std::move(onError)));
}

Routine GitHubFileDownloader::DownloadFileFromGitHubCR(int level, TextCallback callback, TextCallback callbackError) {
    const LaunchSettings& settings = Device::Get().settings;
    HttpRequest request;
    // Level 3 asks for Level_3.json on the main branch.
    request.Url = Url::Join(settings.RepositoryUrl,
                            fmt::format("repos/{}/contents/Level_{}.json?ref=main", LevelRepository, level));
    request.SecretHeaders["Authorization"] = "token " + settings.RepositoryToken;

    // Sent directly and not through Fetch, which takes only an address and could not carry the
    // authorization header.
    const HttpResponse response = co_await Http::Get().Send(request);
    if (!response.Succeeded()) {
        Console::LogError("Error: " + response.Error);
        co_return Tell(callbackError, response.Error);
    }
    // A request can succeed and still bring no usable file, so the decoded text is checked as well
    // as the response.
    const std::string text = FileIn(response.Body);
    if (text.empty())
        co_return Tell(callbackError, "Invalid response or empty content");
    Console::Log("Decoded File Content: " + text);
    Tell(callback, text);
}

void JsonDownloader::LoadLevelData(TextCallback callback, TextCallback callbackError) {
    StartRoutine(DownloadJson(std::move(callback), std::move(callbackError)));
}

Routine JsonDownloader::DownloadJson(TextCallback callback, TextCallback callbackError) {
    const std::string jsonUrl =
        Url::Join(Device::Get().settings.RawFilesUrl, fmt::format("{}/main/Level_1.json", LevelRepository));
    // The body is neither decoded nor checked: an empty file reaches the success callback as empty
    // text.
    const HttpResponse response = co_await Fetch(jsonUrl);
    if (response.Succeeded())
        Tell(callback, response.Body);
    else
        Tell(callbackError, response.Error);
}

} // namespace Game
