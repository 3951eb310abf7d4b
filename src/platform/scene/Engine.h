#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/TypeIndex.h"
#include "platform/scene/Module.h"

namespace Platform {

struct EngineOptions {
    std::uint64_t seed = 1;
    // Without one, the date is a fixed day plus engine time, which keeps a run repeatable.
    std::function<std::chrono::system_clock::time_point()> wallClock;
};

// Runs frames and owns the modules. A launcher (the game, the scripted player, a test) makes the one engine of the
// process, installs the modules that lead outside, loads a scene and calls RunFrame.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine() : Engine(EngineOptions()) {}
    // Destroys the scene, then the tasks, the services and the modules. Sends no quit notice: see Quit.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    // The module, made now if nobody has installed it. One that cannot be made without arguments must be installed.
    template <class M>
    static M& Get() {
        if (M* module = Find<M>())
            return *module;
        if constexpr (std::is_default_constructible_v<M>)
            return Install<M>();
        else
            ThrowNotInstalled(typeid(M));
    }

    // Null when there is no such module, or no engine.
    template <class M>
    static M* Find() {
        const size_t index = TypeIndex<Module>::Of<M>();
        return _current && index < _current->_byType.size() ? static_cast<M*>(_current->_byType[index]) : nullptr;
    }

    // Makes an Implementation and serves it as M from now on.
    template <class M, class Implementation = M, class... Args>
    static Implementation& Install(Args&&... args) {
        auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& result = *made;
        Current().Adopt(TypeIndex<Module>::Of<M>(), std::move(made));
        return result;
    }

    void RunFrame(float seconds);

    // The application goes to the background, or returns.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }

    // Asks the launcher to end its loop.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // For the launcher: tells components, services and modules that the application ends.
    void Quit();

    // Frames a second that a window should not exceed.
    int targetFrameRate = 60;

private:
    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);
    void Adopt(size_t typeIndex, std::unique_ptr<Module> module);
    void RunPhase(FramePhase phase);
    void RunFixedSteps();
    template <class Call>
    void ForEachModule(Call call);

    static inline Engine* _current = nullptr;

    std::vector<std::unique_ptr<Module>> _modules; // in the order made, which is their order within a phase
    std::vector<Module*> _byType;
    bool _hasFocus = true;
    bool _quitRequested = false;
};

} // namespace Platform
