#pragma once

#include "platform/base/Event.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Engine.h"

namespace Platform {

class Camera;
class OffscreenContext;
class OverlayHost;
class Rasteriser;
class WorldPainter;

// Builds the draw list at the end of every frame: the world through the main camera, then the interface, then the
// overlay. That takes no graphics context. The list becomes pixels in a Window, or in a screenshot.
class Renderer : public Module {
public:
    Renderer();
    ~Renderer() override;

    static Renderer& Get() { return Engine::Get<Renderer>(); }

    // Raised first, for what lies on the bars around the screen, which so takes one batch of its own.
    Event<DrawList&> OnDrawBars;
    Event<DrawList&> OnDrawInterface;

    // The clock of sheet clips, particles and trails, as a factor of engine time. The game sets it to its own time
    // factor, so that 0 holds them all while it is paused.
    void SetWorldTimeScale(float factor) { _worldTimeScale = std::max(factor, 0.0f); }
    float WorldTimeScale() const { return _worldTimeScale; }
    double WorldTime() const { return _worldTime; }

    // Holds the art of that group (see Atlas::PagesOf) in memory until the scene changes, besides the scene's own and
    // the shared art: a map's, say.
    void KeepArt(std::string group);

    const DrawList& LastFrame() const { return _list; }
    int DrawCalls() const { return _list.DrawCalls(); }

    // The last frame at the window's size, for a launcher without a Window; the first call makes an offscreen context.
    // Capture throws std::runtime_error when that cannot be had; SaveScreenshot logs any failure and gives false.
    Bitmap Capture();
    bool SaveScreenshot(const std::string& pngFile);

    void OnFrame(FramePhase phase) override;

    // For the platform's own use.
    WorldPainter& World() { return *_world; }
    OverlayHost& Overlays() { return *_overlay; }

private:
    friend class Camera;

    Atlas::Pages KeptPages();

    DrawList _list;
    std::vector<Camera*> _cameras; // the enabled ones
    std::unique_ptr<WorldPainter> _world;
    std::unique_ptr<OverlayHost> _overlay;
    std::unique_ptr<OffscreenContext> _offscreen;
    std::unique_ptr<Rasteriser> _rasteriser;
    std::vector<std::pair<std::string, std::string>> _keptArt; // the scene that asked, and the group
    float _worldTimeScale = 1;
    double _worldTime = 0;
};

} // namespace Platform
