#pragma once

#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/net/HttpMessage.h"
#include "platform/scene/Engine.h"

namespace Platform {

// The client of the app's back end, which is a tree of JSON documents: the node "/GameData/stages" is the file
// "GameData/stages.json" of a folder or of a web server. A folder is only read; what is written goes to "backend/" in
// the data folder and is found there first. Nothing is cached. Every task takes at least a frame and throws when it
// fails, as all do without a network.
//
// A server that let a request time out is silent: until it answers again, each request gets only the short time-out,
// so a host that takes connections and never answers costs a launch seconds, not a minute. One request at a time goes
// on with the whole time-out behind its caller's back, so a host that is only slow is heard again.
class Backend : public Module {
public:
    // A base URL or a folder; empty means the one in the game's content. The time-outs are in real seconds.
    explicit Backend(std::string location = {}, float timeoutSeconds = 5, float silentTimeoutSeconds = 0.25f);

    static Backend& Get() { return Engine::Get<Backend>(); }
    const std::string& Location() const { return _location; }

    // Whether the client can work here at all: false for a location that is an address of another kind than http(s).
    Task<bool> CheckDependencies();

    // The node's JSON text as stored; nothing when it has no value. A path is refused unless each of its segments is
    // a safe name.
    Task<std::optional<std::string>> Read(std::string path);
    Task<> Write(std::string path, std::string json);

    // Whether a request to the server is under way, and whether the server is silent. A folder is neither.
    bool IsWaiting() const { return _openRequests > 0; }
    bool IsSilent() const { return _isSilent; }

    // The user's id; nothing while the network is unreachable. There are no accounts to check against, so it is that
    // of the installation.
    Task<std::optional<std::string>> SignInAnonymously();

private:
    bool IsWeb() const;
    HttpRequest RequestFor(const std::string& file) const;
    struct Attempt {
        int answersBefore;
    };

    Task<HttpResponse> Send(HttpRequest request);
    void Note(const Attempt& attempt, const HttpResponse& response);

    std::string _location;
    float _timeoutSeconds, _silentTimeoutSeconds;
    int _openRequests = 0;
    int _answers = 0; // whole answers of the server, of any status
    bool _isSilent = false;
    bool _isProbing = false; // a request with the whole time-out is out while the server is silent
};

} // namespace Platform
