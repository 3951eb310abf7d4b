/*
 * Awaits an anonymous sign-in at the back end and logs an error when no user comes back.
 */
#include "services/account/AccountService.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/Backend.h"

namespace Game {

Task<> AccountService::Login() {
    const std::optional<std::string> user = co_await Backend::Get().SignInAnonymously();
    if (!user)
        OrrowinLogger::LogError("Login into the back end failed");
}

} // namespace Game
