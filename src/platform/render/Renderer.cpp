/*
 * Collects each frame into one draw list and, on request, turns the last list into a picture.
 * OnFrame acts in the Draw phase alone: it advances the world's clock, lets components run OnGUI,
 * resets the list and fills it from back to front. Capture reads that list without rebuilding it,
 * so it shows the last frame that was drawn.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/OverlayHost.h"
#include "platform/render/PaintedPages.h"
#include "platform/render/Rasteriser.h"
#include "platform/render/Screen.h"
#include "platform/render/Typeface.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace Platform {

Renderer::Renderer() : _world(std::make_unique<WorldPainter>()), _overlay(std::make_unique<OverlayHost>()) {}

// Defined here because the header only declares the classes that the unique_ptrs delete.
Renderer::~Renderer() = default;

void Renderer::KeepArt(std::string group) {
    _keptArt.emplace_back(Engine::Get<SceneLoader>().ActiveScene(), std::move(group));
}

Atlas::Pages Renderer::KeptPages() {
    const std::string& scene = Engine::Get<SceneLoader>().ActiveScene();
    // Groups asked for in an earlier scene are dropped here, on the first frame drawn after the
    // change.
    std::erase_if(_keptArt, [&](const auto& kept) { return kept.first != scene; });
    const Atlas& atlas = Atlas::Get();
    Atlas::Pages pages = atlas.PagesOf(Atlas::SharedArt) | atlas.PagesOf(scene);
    for (const auto& [_, group] : _keptArt)
        pages |= atlas.PagesOf(group);
    // The painted pages come first in the numbering and are kept whatever the scene.
    for (int page = 0; page < PaintedPages::Kept; ++page)
        pages.set(page);
    return pages;
}

void Renderer::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Draw)
        return;
    const float seconds = Clock::DeltaTime();
    _worldTime += seconds * _worldTimeScale;
    Engine::Get<Scene>().Dispatch(Callback::OnGUI, &Component::OnGUI);

    Typeface::Get().MakeRoom();
    _list.Reset(Screen::Size(), Screen::Scale());
    const Camera* camera = Camera::Main();
    // Without a camera the world painter gets a null view and the background is black.
    const std::optional<View> view = camera ? std::optional(camera->GetView(camera->shakeOffset)) : std::nullopt;
    _list.background = camera ? camera->background : Colors::Black;
    OnDrawBars.Invoke(_list);
    _list.keptPages = KeptPages();
    _world->Paint(_list, view ? &*view : nullptr, seconds);
    OnDrawInterface.Invoke(_list);
    _overlay->Draw(_list);
}

Bitmap Renderer::Capture() {
    if (!_offscreen)
        _offscreen = std::make_unique<OffscreenContext>();
    // Made after the offscreen context, since its constructor already calls OpenGL. The members
    // are declared in the same order, so it is also destroyed first.
    if (!_rasteriser)
        _rasteriser = std::make_unique<Rasteriser>();
    return _rasteriser->Capture(_list);
}

bool Renderer::SaveScreenshot(const std::string& pngFile) {
    try {
        Capture().SavePng(pngFile);
        return true;
    } catch (const std::runtime_error& error) {
        Console::LogError(std::string("Cannot take a screenshot: ") + error.what());
        return false;
    }
}

} // namespace Platform
