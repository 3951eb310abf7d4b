#pragma once

#include <optional>
#include <stop_token>

namespace Game::TaskUtil {

// Cancels whatever holds the source's last token, and gives a fresh one.
inline std::stop_token RefreshToken(std::optional<std::stop_source>& tokenSource) {
    if (tokenSource)
        tokenSource->request_stop();
    return tokenSource.emplace().get_token();
}

} // namespace Game::TaskUtil
