#pragma once

#include "core/Prelude.h"

namespace Game {

// Signs in to the back end anonymously, once in a launch. Nothing waits for it, and a failure is only logged.
class AccountService : public Service {
public:
    // For the launcher, once the first scene is up.
    static void AutoInit() { Services::Get<AccountService>(); }

    void Preprocess() override { StartTask(this, Login()); }

private:
    Task<> Login();
};

} // namespace Game
