/*
 * Reads the map files and turns them into templates that build a whole map under one object.
 * AddMapTemplates loads the data up front; BuildMap runs when a template is used and arranges the
 * layout again for that build. It makes the manager and the terrains before the scenery, because
 * the details hang below HighEndTerrain and are switched on and off with it. A map that is not
 * endless also gets walls and limits.
 */
#include "app/templates/MapTemplates.h"

#include "app/templates/MapLayout.h"
#include "core/Layers.h"
#include "data/rendering/RenderingManager.h"
#include "enemies/waves/EnemySpawningTrigger.h"
#include "enemies/world/InfiniteLevel.h"
#include "enemies/world/LightIntensityController.h"
#include "enemies/world/MapGenerator.h"
#include "enemies/world/MapManager.h"
#include "enemies/world/ScriptableLevelConfig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileMap.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

// A figure's body is at its waist, so what blocks it is raised until its feet meet the footprint.
constexpr Vec2 FootprintLift{0, 0.6f};
constexpr float WallThickness = 20;
constexpr float SpawnInset = 1.5f;
// The camera stops this far from the walls, which leaves the player clear of the HUD.
constexpr Vec2 CameraInset{6, 6};

// A speed of 1 in the file becomes something from 0.8 to 1.2, drawn for each lamp as it is built.
// The light starts at its minimum.
void AddLamp(SceneObject& object, const MapPiece::Lamp& lamp) {
    auto& pulse = object.Add<LightIntensityController>();
    pulse.controlledLight = object.Add<Light2D>(lamp.color, lamp.radius, lamp.minIntensity);
    pulse.minIntensity = lamp.minIntensity;
    pulse.maxIntensity = lamp.maxIntensity;
    pulse.speed = lamp.speed * Random::Cosmetic().Range(0.8f, 1.2f); // out of step with its neighbours
}

// Positions are relative to the parent, so a placement serves a patch wherever that stands. Circle
// and box are checked apart: a piece may have both, or neither and then blocks nothing although
// its layer is Obstacles. A box whose x is 0 counts as none.
void AddPiece(SceneObject& parent, const Placement& placement) {
    const MapPiece& piece = placement.piece;
    SceneObject& object = parent.CreateChild(placement.sprite);
    object.SetLocalPosition(ToVec3(placement.position));
    object.layer = Layers::Obstacles;
    object.Add<SpriteRenderer>(placement.sprite, piece.flat ? SortingLayer::Decals : SortingLayer::Actors);
    if (piece.circle > 0)
        object.Add<CircleCollider>(piece.circle).SetOffset(FootprintLift);
    if (piece.box.x > 0)
        object.Add<BoxCollider>(piece.box).SetOffset(FootprintLift);
    if (piece.light)
        AddLamp(object, *piece.light);
}

void AddScenery(SceneObject& parent, const MapLayout& layout, const std::vector<Placement>& placements) {
    // Holds its own copy of the placements, because an endless level keeps this function after the
    // arranged map in BuildMap is gone.
    const auto buildPatch = [placements](SceneObject& patch) {
        for (const Placement& placement : placements)
            AddPiece(patch, placement);
    };
    SceneObject& scenery = parent.CreateChild("Scenery");
    if (!layout.endless)
        return buildPatch(scenery);

    // A size of 40 by 40 gives the origin (-20, -20), Middle at (20, 20) and cells of 40. The cell
    // has a single length, taken from the width.
    auto& level = scenery.Add<InfiniteLevel>();
    level.prop = {"Patch", buildPatch};
    level.propsParent = scenery.CreateChild("Places");
    level.propsParent->CreateChild("Middle").SetLocalPosition(ToVec3(layout.Area().max));
    level.origin = ToVec3(layout.Area().min);
    level.gridCellSize = layout.size.x;
    level.viewRadius = 1;
}

// Needs layout.generated to be set, which BuildMap checks. Each prop's function keeps a copy of
// its sprite's name.
void AddGenerator(SceneObject& map, const MapLayout& layout) {
    auto& generator = map.CreateChild("Generated").Add<MapGenerator>();
    for (const std::string& sprite : layout.generated->pieces)
        generator.props.push_back(
            {sprite, [sprite](SceneObject& prop) { prop.Add<SpriteRenderer>(sprite, SortingLayer::Decals); }});
    generator.randomSeed = layout.seed;
    generator.numberOfProps = layout.generated->count;
    generator.minDistanceBetweenProps = layout.generated->spacing;
    generator.areaSize = layout.size.x;
}

SceneObject& AddTerrain(SceneObject& map, std::string name, const std::string& ground) {
    SceneObject& terrain = map.CreateChild(std::move(name));
    terrain.Add<TileMap>(ground);
    terrain.SetActive(false); // the manager picks one
    return terrain;
}

void AddAmbientLight(SceneObject& map, Color color) {
    SceneObject& sky = map.CreateChild("Ambient Light");
    sky.Add<Light2D>(color).global = true;
    sky.Add<AutoRenderParam>();
}

SceneObject& AddTriggers(SceneObject& map, const MapLayout& layout) {
    SceneObject& triggers = map.CreateChild("Triggers");
    for (const MapLayout::Trigger& trigger : layout.triggers) {
        SceneObject& volume = triggers.CreateChild(trigger.name);
        volume.layer = Layers::MapTrigger;
        volume.SetLocalPosition(ToVec3(trigger.at));
        volume.Add<BoxCollider>(trigger.size, ColliderKind::Trigger);
        volume.Add<EnemySpawningTrigger>();
    }
    return triggers;
}

// Expects an area centred on (0, 0), as it mirrors area.max for the other sides. For 60 by 40,
// reach is (40, 30): the left wall is centred on x = -40 and its inner face falls on -30, the
// edge. The lengths, 100 and 80, make the walls overlap at the corners, so no gap is left there.
void Enclose(MapManager& manager, const Rect& area) {
    const Vec2 reach = area.max + WallThickness / 2, length = area.Size() + 2 * WallThickness;
    for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        SceneObject& wall = manager.Host().CreateChild("Wall");
        wall.layer = Layers::Obstacles;
        wall.SetLocalPosition(ToVec3(side * reach));
        wall.Add<BoxCollider>(side.x != 0 ? Vec2(WallThickness, length.y) : Vec2(length.x, WallThickness));
    }

    // In the same area spawning ends at 28.5 and 18.5, the camera at 24 and 14. In an area less
    // than 12 across, the camera's limit stays at 0, since a negative one would put its lower
    // limit above the upper.
    const Vec2 spawning = area.max - SpawnInset, camera = glm::max(area.max - CameraInset, 0.0f);
    manager.LimitSpawningX = {-spawning.x, spawning.x};
    manager.LimitSpawningY = {-spawning.y, spawning.y};
    manager.CameraLimitSpawningX = {-camera.x, camera.x};
    manager.CameraLimitSpawningY = {-camera.y, camera.y};
}

void BuildMap(SceneObject& object, const MapLayout& layout, const MapPieces& pieces) {
    const ArrangedMap map(layout, pieces);
    Renderer::Get().KeepArt(layout.name);
    auto& manager = object.Add<MapManager>();
    manager.LowEndTerrain = AddTerrain(object, "LowEndTerrain", layout.ground);
    manager.HighEndTerrain = AddTerrain(object, "HighEndTerrain", layout.richGround);
    manager.TriggersParent = AddTriggers(object, layout);
    AddScenery(object, layout, map.scenery);
    AddScenery(*manager.HighEndTerrain, layout, map.details);
    if (layout.generated)
        AddGenerator(object, layout);
    AddAmbientLight(object, layout.ambient);
    if (!layout.endless)
        Enclose(manager, layout.Area());
}

} // namespace

// An unreadable file fails here, at once; a layout that ArrangedMap rejects throws later, when its
// map is built. The templates copy the layout and the pieces, which are locals.
void AddMapTemplates(ScriptableLevelConfig& config) {
    const auto pieces = Files::LoadContent<MapPieces>("config/maps/pieces.json");
    for (const std::string& file : config.MapFiles) {
        const auto layout = Files::LoadContent<MapLayout>(file);
        config.Maps.push_back({layout.name, [=](SceneObject& object) { BuildMap(object, layout, pieces); }});
    }
}

} // namespace Game
