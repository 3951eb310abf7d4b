#pragma once

#include "platform/async/Task.h"
#include "platform/hosted/ChatScript.h"
#include "platform/scene/Module.h"

namespace Platform {

// Stands in for a chat-completion service. It is no language model, and its answers say so in their "model" member: it
// picks from text/scripted-comments.json by the rules of text/scripted-chat.json.
class ScriptedChat : public Module {
public:
    // Throws when either file is unreadable.
    ScriptedChat();

    // From the JSON body of a request to that of its answer, after a short pause of engine time.
    Task<std::string> Complete(std::string requestBody);

private:
    ChatScript _script;
};

} // namespace Platform
