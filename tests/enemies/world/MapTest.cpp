/*
 * Checks the level maps and the components that dress them. The bounded maps are built from the
 * level configuration and explored with physics queries, while the endless level, the scatter and
 * the light are assembled by hand from bare objects. Those get their fields filled in before the
 * first frame is run, and the tests then move a walker or camera, or let time pass, and read
 * positions and intensities back.
 */
#include <set>

#include "app/templates/MapTemplates.h"
#include "core/Layers.h"
#include "enemies/world/InfiniteLevel.h"
#include "enemies/world/LightIntensityController.h"
#include "enemies/world/MapGenerator.h"
#include "enemies/world/MapManager.h"
#include "enemies/world/ScriptableLevelConfig.h"
#include "platform/hosted/Device.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light2D.h"
#include "platform/storage/Files.h"
#include "support/OutsideWorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class Maps : public OutsideWorldTest {
protected:
    static MapManager& Load(int index) {
        // The templates are added before Instantiate is asked for one of the configured maps. The
        // index counts from zero, and at() throws if it is out of range.
        auto config = Files::LoadContent<ScriptableLevelConfig>("config/levels.json");
        AddMapTemplates(config);
        return *Instantiate(config.Maps.at(index)).Get<MapManager>();
    }

    // Builds an empty object, since the tests look only at how many props there are and where.
    const Template _prop{"Prop", [](SceneObject&) {}};
};

class BoundedMaps : public Maps, public testing::WithParamInterface<int> {};

// Floods the map from the start, a unit at a time, with a body as wide as a hero's.
TEST_P(BoundedMaps, HoldThePlayerInAndLetHimReachEveryTrigger) {
    const MapManager& map = Load(GetParam());
    const Vec2 limit(map.LimitSpawningX.y, map.LimitSpawningY.y);
    std::set<std::pair<float, float>> reached;
    std::set<const Collider*> triggers;
    // The open places form a stack. Steps are whole units from the origin, so coordinates stay
    // exact and a place reached by two ways compares equal in the set.
    for (std::vector<Vec2> open{{0, 0}}; !open.empty();) {
        const Vec2 place = open.back();
        open.pop_back();
        // A blocked place is skipped before the insert, so reached holds only places where the
        // body fits.
        if (Physics::OverlapCircle(place, 0.6f, Layers::Obstacles) || !reached.insert({place.x, place.y}).second)
            continue;
        // Besides checking the walls, this ends the test at a gap in them; otherwise the flood
        // would run on outside without end.
        ASSERT_TRUE((Rect{-limit, limit}.Grown(1.5f).Contains(place)));
        if (const Collider* trigger = Physics::OverlapCircle(place, 0.1f, Layers::MapTrigger))
            triggers.insert(trigger);
        open.insert(open.end(), {place + Vec2(1, 0), place - Vec2(1, 0), place + Vec2(0, 1), place - Vec2(0, 1)});
    }
    EXPECT_EQ(triggers.size(), 2u);
    EXPECT_TRUE(map.IsInLimit(ToVec3(limit)));
    // The limit itself still counts as inside, and a step of 0.1 beyond it on one axis is enough
    // to be outside.
    EXPECT_FALSE(map.IsInLimit(ToVec3(limit + Vec2(0, 0.1f))));
    EXPECT_EQ(map.ClampCameraPosition({-500, 3, -10}), Vec3(map.CameraLimitSpawningX.x, 3, -10));
}

INSTANTIATE_TEST_SUITE_P(TownAndCanyon, BoundedMaps, testing::Values(1, 2));

TEST_F(Maps, ShowOneTerrainByTheQualityLevel) {
    MapManager& map = Load(1);
    // Goes up to 2 twice and down from it twice, so the switch is tried in both directions.
    for (const int quality : {2, 1, 2, 0}) {
        Device::Get().qualityLevel = quality;
        map.OnDeviceManagerReady();
        EXPECT_EQ(map.HighEndTerrain->IsActive(), quality == 2);
        EXPECT_EQ(map.LowEndTerrain->IsActive(), quality != 2);
    }
}

TEST_F(Maps, AnEndlessLevelBuildsAheadAndClearsBehind) {
    SceneObject &walker = CreateObject("Walker"), &places = CreateObject("Places");
    places.CreateChild("Place").SetLocalPosition({1, 2, 0});
    walker.SetPosition({9.9f, 55, 0});
    auto& level = CreateObject("Level").Add<InfiniteLevel>();
    level.orientation = LevelOrientation::Horizontal;
    level.prop = _prop;
    level.propsParent = places;
    level.player = walker;
    level.viewRadius = 1;
    const auto props = [&] {
        RunFrames(2);
        std::vector<Vec2> positions;
        for (const SceneObject& prop : level.Host().Children())
            positions.push_back(prop.Position2D());
        return positions;
    };
    // Copies lie 10 apart, one on either side of the walker's own section. Crossing from 9.9 to
    // 10.1 shifts the row by one section, while the walker's height of 55 or -80 has no effect on
    // a horizontal level.
    EXPECT_THAT(props(), ElementsAre(Vec2(-9, 2), Vec2(1, 2), Vec2(11, 2)));
    const Ref<SceneObject> kept = level.Host().Child(1);
    walker.SetPosition({10.1f, -80, 0});
    EXPECT_THAT(props(), ElementsAre(Vec2(1, 2), Vec2(11, 2), Vec2(21, 2)));
    // The prop at 1 is needed before and after the move, so it must be the same object and not a
    // rebuilt one.
    EXPECT_TRUE(kept);
}

TEST_F(Maps, AScatterGivesUpWhenNoMoreFitAndFollowsTheCamera) {
    auto& generator = CreateObject("Scatter").Add<MapGenerator>();
    generator.props = {_prop};
    generator.cameraTransform = CreateObject("Camera");
    // With this much distance demanded only one prop finds room, and the search has to stop with a
    // single message.
    generator.minDistanceBetweenProps = 60;
    RunFrames(2);
    EXPECT_EQ(generator.Host().ChildCount(), 1);
    EXPECT_EQ(console.Count("Max attempts reached"), 1);

    const Ref<SceneObject> prop = generator.Host().Child(0);
    const Vec2 place = prop->Position2D();
    generator.cameraTransform->SetPosition2D({85, -50});
    RunFrames();
    // The shift is a whole 80 on each axis, not the camera's own 85 and -50, so the prop keeps its
    // place within the square.
    EXPECT_EQ(prop->Position2D(), place + Vec2(80, -80)) << "it moves on to the camera's square";
}

TEST_F(Maps, ALightSwingsBetweenItsIntensities) {
    SceneObject& lamp = CreateObject("Lamp");
    Light2D& light = lamp.Add<Light2D>();
    lamp.Add<LightIntensityController>().controlledLight = light;
    // Read after 2, 4 and 6 seconds; a light that merely flipped at each reading would show 4
    // again at the end.
    for (const float expected : {4, 2, 2}) {
        RunSeconds(2);
        EXPECT_NEAR(light.intensity, expected, 0.15f);
    }
}

} // namespace
} // namespace Game
