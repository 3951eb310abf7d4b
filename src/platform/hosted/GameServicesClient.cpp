/*
 * Each request is journaled first and turned down a frame later, so a caller must be ready to wait
 * for the refusal.
 */
#include "platform/hosted/GameServicesClient.h"

namespace Platform {

Task<SignInStatus> GameServicesClient::SignIn(SignInMode mode) {
    _journal.Write(Json().Set("signIn", EnumName(mode)));
    co_await NextFrame();
    co_return SignInStatus::Canceled;
}

Task<bool> GameServicesClient::OpenSavedGame(std::string name) {
    _journal.Write(Json().Set("openSavedGame", name));
    co_await NextFrame();
    co_return false;
}

} // namespace Platform
