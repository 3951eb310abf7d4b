#pragma once

#include <functional>
#include <optional>

#include "platform/async/Task.h"
#include "platform/hosted/ChatScript.h"
#include "platform/scene/Module.h"

namespace Platform {

// Stands in for a chat-completion service. It is no language model, and its answers say so in their "model" member: it
// picks from text/scripted-comments.json by the rules of text/scripted-chat.json.
class ScriptedChat : public Module {
public:
    // What the game tells the stand-in of the moment beside the request, and so no real service hears: read as part of
    // the report before a question. None when unset.
    std::function<std::string()> situation;

    // From the JSON body of a request to that of its answer, after a short pause of engine time. Fails while either
    // file is unreadable.
    Task<std::string> Complete(std::string requestBody);

private:
    std::optional<ChatScript> _script;
};

} // namespace Platform
