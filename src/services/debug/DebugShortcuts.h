#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace Game {

// What a scene offers testers in the options window: screens that no ordinary path of play opens. They go with the
// scene.
class DebugShortcuts : public Singleton<DebugShortcuts> {
public:
    struct Shortcut {
        std::string label;
        std::function<void()> run;
    };

    void Add(std::string label, std::function<void()> run) { _shortcuts.push_back({std::move(label), std::move(run)}); }
    const std::vector<Shortcut>& All() const { return _shortcuts; }

private:
    std::vector<Shortcut> _shortcuts;
};

} // namespace Game
