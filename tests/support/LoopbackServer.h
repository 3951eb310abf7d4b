#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

// A real HTTP/1.1 server on a free port of 127.0.0.1, for as long as the object lives. The handler runs on the
// server's threads, one call at a time.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Target;                         // Path and query, as sent.
        std::map<std::string, std::string> Headers; // Names in lower case.
        std::string Body;
    };

    struct Response {
        int Status = 200;
        std::string Body{};
        std::map<std::string, std::string> Headers{};
        bool Stalls = false;    // Never answers, and holds the connection open.
        bool BreaksOff = false; // Announces the whole body and hangs up after half of it.
        float DelaySeconds = 0; // Before the answer, while other requests are served.
    };

    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackServer(Handler handler);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // A plain web server over a directory: GET reads a file, PUT writes one.
    static Handler ServeFolder(std::string directory);

    std::string Url() const; // "http://127.0.0.1:port"
    std::vector<Request> Requests() const;

private:
    void AcceptConnections();
    void Serve(int connection);

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    bool _isStopping = false;
    std::vector<Request> _requests;
    std::thread _acceptor;
};

} // namespace Testing
