/*
 * Adds the testers' tools in two parts: the options window by itself, and the tools of the game
 * scene. The DebugAreas component keeps the three zones that AddSpawnArea makes, each with a ring
 * and a caption.
 */
#include "app/features/DebugSetup.h"

#include "app/screens/DebugScreen.h"
#include "app/ui/Theme.h"
#include "core/time/FPSDisplay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "services/debug/DebugAreas.h"
#include "services/debug/DebugOptionsWindow.h"

namespace Game {
namespace {

constexpr float RingSpriteRadius = 2.2f; // world units

// A chest's zone, unless it is given a power-up.
SceneObject& AddSpawnArea(SceneObject& parent, const char* caption, Color color, Vec2 offset,
                          std::optional<PowerUpType> powerUp = {}) {
    SceneObject& object = parent.CreateChild(caption);
    // The zone starts hidden. Its ring and caption are on or under this object, so they come and
    // go with it.
    object.SetActive(false);
    auto& area = object.Add<DebugSpawnArea>();
    area.offset = offset;
    area.type = powerUp ? CollectibleType::PowerUp : CollectibleType::Chest;
    area.powerUpType = powerUp;

    SceneObject& ring = object.CreateChild("Ring");
    // Scales the drawn ring to the zone's real radius: a radius of 3.3 would give a scale of 1.5.
    ring.SetLocalScale(DebugSpawnArea::Radius / RingSpriteRadius);
    ring.Add<SpriteRenderer>("effects/Ring", SortingLayer::GroundEffects).color = color;
    object.Add<WorldText>(caption, 0.8f).color = color;
    return object;
}

} // namespace

void AddDebugOptions(SceneObject& root) {
    root.CreateChild("DebugOptions").Add<DebugOptionsWindow>();
}

void AddDebugTools(SceneObject& root) {
    SceneObject& tools = root.CreateChild("DebugTools");
    tools.Add<FPSDisplay>();
    auto& areas = tools.Add<DebugAreas>();
    // The nearest two centres, such as (0, 6) and (-6, 0), are about 8.5 apart, so zones overlap
    // only with a radius above 4.2.
    areas.ChestSpawnArea = AddSpawnArea(tools, "Chest", Theme::Gold, {0, 6});
    areas.MagnetSpawnArea = AddSpawnArea(tools, "Magnet", Theme::Ghost, {-6, 0}, PowerUpType::Magnet);
    areas.KillAllSpawnArea = AddSpawnArea(tools, "Kill all", Theme::Blood, {6, 0}, PowerUpType::KillAll);
    BuildDebugScreen(root);
}

} // namespace Game
