#include "app/ui/SideBars.h"

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace Game {
namespace {

constexpr Color Shade{0.4f, 0.36f, 0.36f, 1};
constexpr float Rim = 100; // of the wood's nine-slice border

} // namespace

void SideBars::Preprocess() {
    Renderer::Get().OnDrawBars.Subscribe(this, &SideBars::Draw);
}

void SideBars::Draw(DrawList& list) {
    const Rect window = Screen::Window();
    const Rect screen = Screen::Bounds();
    if (window.min.x >= screen.min.x)
        return;
    // The rims face the game; the outer ones lie beyond the window.
    const Sprite wood("ui/PanelWood");
    list.PushOutsideClip(window);
    list.DrawSliced(wood, 0, {{window.min.x - Rim, window.min.y - Rim}, {screen.min.x, window.max.y + Rim}}, {},
                    {.color = Shade});
    list.DrawSliced(wood, 0, {{screen.max.x, window.min.y - Rim}, {window.max.x + Rim, window.max.y + Rim}}, {},
                    {.color = Shade});
    list.PopClip();
}

} // namespace Game
