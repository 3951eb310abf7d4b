#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Game {

// Awaits a step of the back end and gives the message of its failure, or nothing when it went well. For callers that
// wait after a failure, which a catch block cannot.
template <class T>
Task<std::optional<std::string>> FailureOf(Task<T> step) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        co_return error.what();
    }
    co_return std::nullopt;
}

} // namespace Game
