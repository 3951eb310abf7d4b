/*
 * Runs the frame loop and owns the modules. RunFrame advances the clock, then alternates module
 * phases, frame events and component callbacks in a fixed order, and leaves destruction and the
 * scene change until just before drawing. The clock is one file-level struct, reset by each new
 * engine and read by the static Clock functions. Modules sit in two tables: one owns them in the
 * order they were made, the other finds them by type index.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/async/TaskRunner.h"
#include "platform/base/Console.h"
#include "platform/base/Random.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameEvents.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace Platform {
namespace {

struct Timing {
    float deltaTime = 0;
    double now = 0;
    double sinceFixedStep = 0;
    std::int64_t frameCount = 0;
    decltype(EngineOptions::wallClock) wallClock;
} timing;

template <class... Args>
void Raise(Event<Args...> FrameEvents::*event, Args... args) {
    // Looked up anew for each event; without the service nothing is raised.
    if (FrameEvents* events = Services::Find<FrameEvents>())
        (events->*event).Invoke(args...);
}

} // namespace

float Clock::DeltaTime() {
    return timing.deltaTime;
}

double Clock::Now() {
    return timing.now;
}

std::int64_t Clock::FrameCount() {
    return timing.frameCount;
}

// How far time has run past the last fixed step. With a step of 0.02 s and 0.005 s left over it
// gives 0.25.
float Clock::FixedStepFraction() {
    return static_cast<float>(timing.sinceFixedStep / FixedDeltaTime);
}

std::chrono::system_clock::time_point Clock::WallTime() {
    using namespace std::chrono;
    if (timing.wallClock)
        return timing.wallClock();
    // Noon of the fixed day plus engine time, cut to whole milliseconds: 90.5 s gives
    // 12:01:30.500.
    return sys_days(2026y / January / 1) + 12h + duration_cast<milliseconds>(duration<double>(timing.now));
}

Engine::Engine(EngineOptions options) {
    if (_current)
        throw std::logic_error("There is already an engine");
    // Must come before the installs, which reach the engine through Current().
    _current = this;
    timing = {.wallClock = std::move(options.wallClock)};
    Random::Start(options.seed);
    Install<Scene>();
    Install<SceneLoader>();
    Install<TaskRunner>();
    Install<Services>();
}

Engine::~Engine() {
    // The scene goes first, so that OnDestroy can still reach tasks, services and modules.
    Get<Scene>().DestroyEverything();
    Get<TaskRunner>().StopEverything();
    Get<Services>().DestroyEverything();
    // The last made goes first. A module leaves both tables before its destructor runs, so Find no
    // longer returns it then. One that is made meanwhile is destroyed by a later turn.
    while (!_modules.empty()) {
        const std::unique_ptr<Module> last = std::move(_modules.back());
        _modules.pop_back();
        std::ranges::replace(_byType, last.get(), nullptr);
    }
    _current = nullptr;
}

Engine& Engine::Current() {
    if (!_current)
        throw std::logic_error("There is no engine");
    return *_current;
}

void Engine::ThrowNotInstalled(const std::type_info& type) {
    throw std::logic_error("The launcher has not installed " + TypeName(type));
}

void Engine::Adopt(size_t typeIndex, std::unique_ptr<Module> module) {
    _byType.resize(std::max(_byType.size(), typeIndex + 1));
    // An earlier module of the same type stays owned and keeps its phases, but is no longer found.
    _byType[typeIndex] = module.get();
    _modules.push_back(std::move(module));
}

// By index, because a module may make another.
template <class Call>
void Engine::ForEachModule(Call call) {
    // The size is read again each turn, so a module made during the loop still gets this call.
    for (size_t i = 0; i < _modules.size(); ++i) {
        Module& each = *_modules[i];
        Guarded(typeid(each), [&] { call(each); });
    }
}

void Engine::RunPhase(FramePhase phase) {
    ForEachModule([phase](Module& each) { each.OnFrame(phase); });
}

void Engine::RunFrame(float seconds) {
    // After a long stall game time falls behind real time, which also limits the fixed steps of
    // one frame.
    timing.deltaTime = std::clamp(seconds, 0.0f, Clock::MaxDeltaTime);
    timing.now += timing.deltaTime;
    ++timing.frameCount;
    Scene& scene = Get<Scene>();

    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Interface);
    // Repeated before each group of callbacks, because what ran in between may have enabled new
    // components.
    scene.RunPendingStarts();
    RunFixedSteps();

    Raise(&FrameEvents::OnUpdate);
    RunPhase(FramePhase::Update);
    scene.RunPendingStarts();
    scene.Dispatch(Callback::Update, &Component::Update);

    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Animators);
    RunPhase(FramePhase::Tweens);

    scene.RunPendingStarts();
    Raise(&FrameEvents::OnLateUpdate);
    scene.Dispatch(Callback::LateUpdate, &Component::LateUpdate);
    RunPhase(FramePhase::LateUpdate);

    scene.RunDestruction();
    Get<SceneLoader>().ChangeSceneIfDue();
    RunPhase(FramePhase::Draw);
}

void Engine::RunFixedSteps() {
    // The remainder carries over. With a step of 0.02 s, 0.015 s left and a frame of 0.03 s, two
    // steps run and 0.005 s stays.
    for (timing.sinceFixedStep += timing.deltaTime; timing.sinceFixedStep >= Clock::FixedDeltaTime;) {
        timing.sinceFixedStep -= Clock::FixedDeltaTime;
        Get<Scene>().Dispatch(Callback::FixedUpdate, &Component::FixedUpdate);
        Raise(&FrameEvents::OnFixedUpdate);
        RunPhase(FramePhase::FixedStep);
    }
}

void Engine::SetFocus(bool hasFocus) {
    // Repeating the current state sends no notices.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    Get<Scene>().Dispatch(Callback::OnApplicationFocus, &Component::OnApplicationFocus, hasFocus);
    Raise(&FrameEvents::OnApplicationFocus, hasFocus);
    Get<Scene>().Dispatch(Callback::OnApplicationPause, &Component::OnApplicationPause, !hasFocus);
    Raise(&FrameEvents::OnApplicationPause, !hasFocus);
    ForEachModule([hasFocus](Module& each) { each.OnFocusChanged(hasFocus); });
}

void Engine::Quit() {
    Raise(&FrameEvents::OnApplicationQuit);
    Get<Scene>().Dispatch(Callback::OnApplicationQuit, &Component::OnApplicationQuit);
    ForEachModule([](Module& each) { each.OnQuit(); });
}

} // namespace Platform
