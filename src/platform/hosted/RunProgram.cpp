/*
 * Runs a child process with files in memory as its standard input and output. RunProgram fills the
 * input file, SpawnProgram starts the child on both, and FailureOf polls until the child has
 * ended. Only then is the output read, so it is complete.
 */
#include "platform/hosted/RunProgram.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <optional>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Platform {
namespace {

constexpr std::chrono::seconds LongestRun{20};
constexpr std::chrono::milliseconds ExitPollPeriod{4};

// A nameless file in memory. Unlike a pipe it never fills up, so neither side can block the other.
class MemoryFile {
public:
    // pwrite leaves the file offset at 0. The child shares that offset through its duplicated
    // descriptor, so it reads from the first byte.
    explicit MemoryFile(std::string_view bytes = {}) : _descriptor(memfd_create("cindervale", MFD_CLOEXEC)) {
        if (_descriptor >= 0 && (bytes.empty() || pwrite(_descriptor, bytes.data(), bytes.size(), 0) == ssize(bytes)))
            return;
        // Saved first, since close may overwrite errno. The destructor does not run when a
        // constructor throws, hence the close here.
        const int error = errno;
        close(_descriptor);
        throw std::system_error(error, std::generic_category(), "Cannot make a file in memory");
    }
    ~MemoryFile() { close(_descriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int Descriptor() const { return _descriptor; }

    std::string Read() const {
        // Seeking to the end yields the size; pread then reads from 0, wherever the offset stands.
        std::string bytes(lseek(_descriptor, 0, SEEK_END), '\0');
        if (pread(_descriptor, bytes.data(), bytes.size(), 0) != ssize(bytes))
            throw std::system_error(errno, std::generic_category(), "Cannot read a file in memory");
        return bytes;
    }

private:
    int _descriptor;
};

// The command must hold at least the program's name. The argument pointers lead into its words, so
// it has to stay unchanged until the program has been started.
pid_t SpawnProgram(std::vector<std::string>& command, const MemoryFile& input, const MemoryFile& output) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    char* const noEnvironment[] = {nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplicates lack the close-on-exec flag of the originals, so the child keeps its standard
    // streams and nothing else of the two files.
    posix_spawn_file_actions_adddup2(&files, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &files, nullptr, arguments.data(), noEnvironment);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns the error number instead of setting errno.
    if (error)
        throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
    return process;
}

// How the program failed, or nothing when it ended well. One that hangs, or outlives the wish for its answer, is
// killed: nobody waits for it.
std::optional<std::string_view> FailureOf(pid_t process, const std::stop_token& stop) {
    const auto deadline = std::chrono::steady_clock::now() + LongestRun;
    std::optional<std::string_view> killedFor;
    int status = 0;
    pid_t ended = 0;
    // 0 means still running. After a kill the loop goes on until waitpid has collected the child.
    // That leaves no zombie, and the process id cannot pass to another process while it is still
    // being signalled.
    while ((ended = waitpid(process, &status, WNOHANG)) == 0) {
        if (!killedFor && stop.stop_requested())
            killedFor = "was stopped";
        else if (!killedFor && std::chrono::steady_clock::now() > deadline)
            killedFor = "hung";
        if (killedFor)
            kill(process, SIGKILL);
        std::this_thread::sleep_for(ExitPollPeriod);
    }
    if (killedFor)
        return killedFor;
    // A death by signal, a non-zero exit code and an error from waitpid all fall through to
    // "failed".
    if (ended == process && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    return "failed";
}

} // namespace

std::string RunProgram(std::vector<std::string> command, std::string_view input, const std::stop_token& stop) {
    const MemoryFile in(input), out;
    if (const std::optional<std::string_view> failure = FailureOf(SpawnProgram(command, in, out), stop))
        throw std::runtime_error(fmt::format("{} {}", command[0], *failure));
    return out.Read();
}

} // namespace Platform
