#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

// Other sources of balance data than the realtime database, ready to be switched on. Their hosts and the token are
// settings without defaults. Nothing is retried, and a callback may be left empty.
namespace Game {

using TextCallback = std::function<void(const std::string&)>;

// Fetches any address; the spreadsheet loaders use it.
class DataDownloader : public Singleton<DataDownloader> {
public:
    // Throws when the request fails.
    Task<std::string> DownloadDataAsync(std::string dataSourceUrl);
    Routine DownloadData(std::string dataSourceUrl, TextCallback onSuccess, TextCallback onError);
};

// Prints one CSV export to the console when it starts.
class CSVDownloader : public Singleton<CSVDownloader> {
public:
    std::string csvUrl = "YOUR_CSV_URL_HERE";

    void Start() override { StartRoutine(Download()); }

private:
    Routine Download();
};

// Reads level files through the level repository's contents interface.
class GitHubFileDownloader : public Singleton<GitHubFileDownloader> {
public:
    void LoadLevelData(int level, TextCallback onSuccess, TextCallback onError);

private:
    Routine DownloadFileFromGitHubCR(int level, TextCallback callback, TextCallback callbackError);
};

// Reads the first level as a raw file of that repository.
class JsonDownloader : public Singleton<JsonDownloader> {
public:
    void LoadLevelData(TextCallback callback, TextCallback callbackError);

private:
    Routine DownloadJson(TextCallback callback, TextCallback callbackError);
};

} // namespace Game
