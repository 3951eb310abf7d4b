#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Game {

// The companion's written lines by key, from content/text/scripted-comments.json.
class AICOScriptedComments : public Component {
public:
    static constexpr int AnyIndex = -1;

    // Logs an error and gives nothing for an unknown key or an index out of range.
    std::optional<std::string> GetScriptedComment(const std::string& key, int index) const;

    void Start() override;

private:
    std::map<std::string, std::vector<std::string>> _commentsDictionary;
};

} // namespace Game
