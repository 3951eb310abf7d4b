/*
 * Gathers a snapshot of the running game into one JSON object for a script to read. StateReport
 * makes sure that the game is launched, then asks the services, the scene's enemies and the
 * camera, with a helper for each nested part. What may be absent, such as a character, a boss or
 * the level's clock, is tested first and gives an empty value, false or zero, so a report can be
 * made outside a level as well.
 */
#include "playtest/StateReport.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/CurrencyService.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyVisuals.h"
#include "enemies/waves/EnemyWave.h"
#include "flow/GameModeHolder.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/storage/Json.h"
#include "playtest/Eyes.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

// Keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235. The result is a double,
// since a float widened as it is would show stray digits, 0.1 as 0.10000000149.
double Rounded(float value) {
    return std::round(value * 1000.0) / 1000;
}

// Weapons at level 0 are left out. Without a handler the result is still an object, only an empty
// one.
Json WeaponLevels(const ICharacter& character) {
    Json levels = Json::Object();
    if (const WeaponsHandler* handler = character.WeaponsHandler())
        for (const auto& [type, weapon] : handler->Weapons)
            if (weapon->CurrentLevel > 0)
                levels.Set(WeaponExtension::GetWeaponIDWithType(type), weapon->CurrentLevel);
    return levels;
}

// Slot 0 is reported as the player and slot 1 as the companion. An unfilled slot gives an empty
// value instead of a report.
Json CharacterInSlot(int slot) {
    const CharacterService* service = Services::Find<CharacterService>();
    if (!service || slot >= service->Characters.Count())
        return {};
    ICharacter& character = *service->Characters[slot];
    Json report;
    report.Set("x", Rounded(character.Transform().Position().x))
        .Set("y", Rounded(character.Transform().Position().y))
        .Set("health", character.CurrentHealth().Value())
        .Set("maxHealth", character.MaxHealth().Value());
    // The level comes from the service and not from the character, so it is given only for a
    // character that has a PlayerManager.
    if (PlayerManager* player = character.Transform().Get<PlayerManager>())
        report.Set("level", Services::Get<PlayerService>().CurrentLevel.Value())
            .Set("kills", player->EnemiesKilledTotal().Value());
    return report.Set("weapons", WeaponLevels(character));
}

// Takes the first enemy that is not an EnemyController for the boss; the value is empty when there
// is none.
Json BossHealth() {
    for (EnemyBase* enemy : FindAll<EnemyBase>())
        if (!enemy->As<EnemyController>())
            return enemy->Health();
    return {};
}

// Where a picture lies in a shot, in fractions of the screen from its top left: left, top, right, bottom.
Json ScreenBox(const Camera& camera, Rect world) {
    // Starts inside out, so that the first corner replaces both limits.
    Vec2 low{1e30f}, high{-1e30f};
    for (const Vec2 corner : {world.min, world.max, Vec2(world.min.x, world.max.y), Vec2(world.max.x, world.min.y)}) {
        const Vec2 point = ToVec2(camera.WorldToViewport(ToVec3(corner)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Json json = Json::Array();
    // Viewport y grows upwards and the report's downwards, so the two y values swap roles: corners
    // (0.2, 0.6) and (0.4, 0.9) give 0.2, 0.1, 0.4, 0.4. Nothing is clamped; a picture beyond the
    // edge gives values below 0 or above 1.
    for (const float value : {low.x, 1 - high.y, high.x, 1 - low.y})
        json.Add(Rounded(value));
    return json;
}

// The elites on the map, whether the player has them on the screen, and where.
Json Elites() {
    Json elites = Json::Array();
    const Camera* camera = Camera::Main();
    for (EnemyController* enemy : FindAll<EnemyController>()) {
        if (!enemy->Host().IsActive() || !(enemy->Wave().IsEliteWave() || EnemyExtensions::IsElite(enemy->enemyType)))
            continue;
        const Vec3 position = enemy->Pos();
        // inSight tests the position alone, so it can be false while part of the picture's box
        // still reaches onto the screen.
        Json elite = Json()
                         .Set("kind", EnumName(enemy->enemyType))
                         .Set("x", Rounded(position.x))
                         .Set("y", Rounded(position.y))
                         .Set("inSight", camera && camera->VisibleBounds().Contains(ToVec2(position)));
        if (const EnemyVisuals* picture = enemy->Host().Get<EnemyVisuals>(); camera && picture)
            elite.Set("onScreen", ScreenBox(*camera, picture->Bounds(picture->LocalToWorld())));
        elites.Add(std::move(elite));
    }
    return elites;
}

} // namespace

Json StateReport(Session& session) {
    session.Launch();
    // These two may be null and are tested at each use below; the currency service is taken by
    // reference, which is why the launch has to come first.
    const TimeService* time = Services::Find<TimeService>();
    const EnemyManager* enemies = EnemyManager::Instance();
    CurrencyService& currencies = Services::Get<CurrencyService>();
    return Json()
        .Set("scene", Engine::Get<SceneLoader>().ActiveScene())
        .Set("paused", time && time->IsPaused.Value())
        .Set("stage", GameModeHolder::LevelChoice)
        .Set("levelTime", Rounded(time ? time->LevelTime() : 0))
        .Set("player", CharacterInSlot(0))
        .Set("companion", CharacterInSlot(1))
        .Set("enemies", enemies ? enemies->GetActiveEnemiesAmount() : 0)
        .Set("bossHealth", BossHealth())
        .Set("elites", Elites())
        .Set("soft", currencies.GetCurrencyAmount(CurrencyIds::SoftCurrency).Amount())
        .Set("hard", currencies.GetCurrencyAmount(CurrencyIds::HardCurrency).Amount())
        .Set("errors", session.ErrorCount())
        .Set("drawCalls", Renderer::Get().DrawCalls())
        .Set("texts", ToJson(VisibleTexts()));
}

} // namespace Playtest
