/*
 * Builds a goal indicator from a frame, a portrait and an arrow, all under one root that can be
 * hidden as a whole.
 */
#include "app/templates/IndicatorTemplates.h"

#include "enemies/world/GoalDirectionIndicator.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

constexpr float Scale = 0.85f;
// Measured inside the scaled root, so on screen the arrow lies 1.45 * 0.85, or about 1.23 units,
// from the centre.
constexpr float ArrowDistance = 1.45f; // units
constexpr float PictureWidth = 1.9f;

void Build(SceneObject& object, Sprite picture) {
    auto& indicator = object.Add<GoalDirectionIndicator>();
    indicator.margin = 0.1f;
    indicator.topMargin = 0.19f; // below the HUD

    SceneObject& root = object.CreateChild("Root");
    root.SetLocalScale(Scale);
    root.Add<SpriteRenderer>("ui/GoalFrame", SortingLayer::Indicators, 1);
    indicator.portrait = root.CreateChild("Portrait").Add<SpriteRenderer>(picture, SortingLayer::Indicators, 2);
    indicator.portrait->size = Vec2(PictureWidth);
    indicator.directionIndicator = root.CreateChild("Arrow");
    // The picture is offset while its object stays at the centre, so turning the object swings the
    // arrow round the frame.
    indicator.directionIndicator->Add<SpriteRenderer>("ui/GoalArrow", SortingLayer::Indicators).offset.x =
        ArrowDistance;
    // Only the root is hidden. The indicator's own object stays active.
    root.SetActive(false);
    indicator.root = root;
}

} // namespace

Template GoalIndicatorTemplate(Sprite picture) {
    return {"GoalIndicator", [picture](SceneObject& object) { Build(object, picture); }};
}

} // namespace Game
