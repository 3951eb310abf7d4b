#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

// Where every message of the program ends. Main thread only.
namespace Console {

// Colour mark-up is removed before the sink sees the line.
void Write(LogLevel level, std::string_view message);
inline void Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

// Error lines written since the process started.
int ErrorCount();

// Replaces the receiver of all lines and gives back the one before. The first one is Print.
using Sink = std::function<void(LogLevel, std::string_view)>;
Sink SetSink(Sink sink);

// Writes to standard output, and folds a line that keeps repeating into a count.
void Print(LogLevel level, std::string_view line);

// For a catch block: logs the exception being handled as an error of that source.
void LogCurrentException(std::string_view source);

} // namespace Console

// The name of a class as written in code, with or without its namespaces.
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

// Runs a callback on behalf of an object of the given class; an exception is logged and ends that callback only.
template <class Callback>
void Guarded(const std::type_info& source, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Console::LogCurrentException(TypeName(source));
    }
}

} // namespace Platform
