/*
 * Answers HTTP requests on the loopback address for tests, with a handler supplied by the test.
 * One thread accepts connections and gives each its own worker, which reads a single request,
 * records it, asks the handler and sends the answer before the connection is closed. A mutex
 * guards the recorded requests and the stop flag, and a condition variable wakes the workers that
 * hold back an answer when the server is destroyed.
 */
#include "support/LoopbackServer.h"

#include "platform/base/Text.h"
#include "platform/storage/Folder.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

using Platform::Split;
using Platform::Trim;

// False covers a closed connection, an error and a timeout alike; callers give up on each of them.
bool ReceiveMore(int connection, std::string& received) {
    char buffer[4096];
    const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
    if (count > 0)
        received.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

std::optional<LoopbackServer::Request> Receive(int connection) {
    std::string received;
    std::size_t headEnd = 0;
    // A request may arrive in pieces of any size, so reading goes on until the empty line that
    // ends the head. Body bytes that came along are kept below.
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos)
        if (!ReceiveMore(connection, received))
            return std::nullopt;

    // Splitting at the line feed leaves a carriage return on each line but the last. Trim takes it
    // off the header values, and in the first line it hangs on the third word, which is not kept.
    const auto lines = Split(std::string_view(received).substr(0, headEnd), '\n');
    const auto words = Split(lines.front(), ' ');
    if (words.size() != 3)
        return std::nullopt;
    LoopbackServer::Request request{words[0], words[1], {}, received.substr(headEnd + 4)};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        // Names are stored in lower case, so a header is found however the client wrote it.
        request.Headers[Platform::ToLower(lines[i].substr(0, colon))] = Trim(lines[i].substr(colon + 1));
    }

    const auto length = request.Headers.find("content-length");
    while (length != request.Headers.end() && request.Body.size() < std::stoul(length->second))
        if (!ReceiveMore(connection, request.Body))
            return std::nullopt;
    return request;
}

void Send(int connection, const LoopbackServer::Response& response) {
    // The announced length is that of the whole body even when the answer breaks off: a body of 10
    // bytes announces 10 and sends 5, which the client can recognise as cut short.
    std::string bytes = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n",
                                    response.Status, response.Body.size());
    for (const auto& [name, value] : response.Headers)
        bytes += fmt::format("{}: {}\r\n", name, value);
    bytes += "\r\n" + response.Body.substr(0, response.Body.size() / (response.BreaksOff ? 2 : 1));
    // Without MSG_NOSIGNAL, a client that has already gone could end the test process with
    // SIGPIPE.
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : _handler(std::move(handler)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname reads it back for Url.
    // Listening begins before the constructor returns, so clients can connect at once.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { AcceptConnections(); });
}

// The order matters. The flag is set under the lock so that no waiting worker misses it, and the
// shutdown makes accept4 fail, which ends the accepting loop. The listener is closed only after
// the join, when no thread uses it any more.
LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _stopped.notify_all();
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
}

LoopbackServer::Handler LoopbackServer::ServeFolder(std::string directory) {
    return [folder = Platform::Folder(std::move(directory))](const Request& request) -> Response {
        // Drops the leading slash and the query: for "/list.json?v=2" the mark is at 10, so 9
        // characters from 1 give "list.json". Without a mark the count is huge and substr stops at
        // the end.
        const std::string name =
            Platform::ReplaceAll(request.Target.substr(1, request.Target.find('?') - 1), "%20", " ");
        try {
            if (request.Method == "PUT")
                folder.Write(name, request.Body);
            return {.Body = folder.Read(name)};
        } catch (const Platform::FileError&) {
            return {.Status = 404};
        }
    };
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", _port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::AcceptConnections() {
    // Leaving this function joins all workers, so the join in the destructor waits for them too.
    std::vector<std::jthread> workers;
    for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        workers.emplace_back([this, connection] {
            Serve(connection);
            close(connection);
        });
    }
}

void LoopbackServer::Serve(int connection) {
    // A client that connects and says nothing must not hold up the end of a test for long.
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const auto request = Receive(connection);
    // An incomplete request is neither recorded nor answered.
    if (!request)
        return;

    // The lock is held while the handler runs, so handlers run one at a time and need no lock of
    // their own. A handler must not call Requests, which takes the same mutex.
    std::unique_lock lock(_mutex);
    _requests.push_back(*request);
    const Response response = _handler(*request);
    if (response.Stalls) {
        // Waiting releases the lock, so other connections are served meanwhile.
        _stopped.wait(lock, [this] { return _isStopping; });
        return;
    }
    if (response.DelaySeconds > 0 &&
        _stopped.wait_for(lock, std::chrono::duration<float>(response.DelaySeconds), [this] { return _isStopping; }))
        return;
    // Sending happens without the lock, so that a slow reader does not hold up the others.
    lock.unlock();
    Send(connection, response);
}

} // namespace Testing
