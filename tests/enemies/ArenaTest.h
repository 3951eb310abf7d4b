#pragma once

#include <deque>

#include "combat/characters/ICharacter.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/LevelData.h"
#include "support/OutsideWorldTest.h"

namespace Game {

// A character without weapons, which stands where it is put and takes what it gets.
class Dummy final : public Component, public ICharacter {
public:
    explicit Dummy(int id) : _id(id) {}

    int Id() const override { return _id; }
    SceneObject& Transform() const override { return Host(); }
    bool IsActive() const override { return Host().IsActive(); }
    Observable<int>& CurrentHealth() override { return _health; }
    void TakeDamage(int damage) override { _health.Set(_health.Value() - damage); }

    Platform::Rigidbody* Rigidbody2D() const override { return nullptr; }
    Game::Inventory* Inventory() const override { return nullptr; }
    Game::WeaponsHandler* WeaponsHandler() const override { return nullptr; }
    Game::GameCharacterData* GameCharacterData() const override { return nullptr; }
    Vec2 Direction() const override { return {1, 0}; }
    Vec2 TargetDirection() const override { return {}; }
    Vec2 FacingDirection() const override { return {1, 0}; }
    Observable<int>& MaxHealth() override { return _health; }
    void IncreaseHealth(int, bool) override {}
    void SetMaxHealthMultiplier(float) override {}
    void Revive() override {}
    Signal<>& OnDeath() override { return _never; }
    Signal<>& OnRevive() override { return _never; }
    float HealthBarScaleFactor() const override { return 1; }
    void MagnetRange(float) override {}
    int SpireDamage() const override { return 0; }
    void OnUpgradeLevelDone(WeaponType) override {}
    CharacterStats& Stats() override { return _stats; }

private:
    int _id;
    Observable<int> _health{100};
    Signal<> _never;
    CharacterStats _stats;
};

// Writes down the enemy and event signals, in the order raised.
class SignalLog final : public Component {
public:
    std::vector<std::string> heard;

    void Awake() override;

private:
    void Died(EnemyBase&, DamageType, Vec3) { heard.push_back("death"); }
    void Hurt(EnemyBase&, int, Vec3) { heard.push_back("damage"); }
    void Began(const std::string& text) { heard.push_back("start " + text); }
    void Ended(const std::string&) { heard.push_back("end"); }
};

// The real enemies, pool, physics and timetable on an empty, endless map, with a dummy for the player at the origin.
// Nothing shoots, so a test decides every death.
class ArenaTest : public OutsideWorldTest {
protected:
    ArenaTest();

    // Rows as the game database has them. Columns that they leave out are those of a coyote that hunts the player.
    const LevelData& Level(std::string_view rows);
    // Schedules them, and runs until those of time 0 have fired.
    void StartWaves(std::string_view rows, std::optional<float> resumeTime = {});
    // One enemy, at once. The columns come without their braces.
    EnemyController& Spawn(Vec2 position, std::string_view columns = R"("ID": 0)");

    Dummy& AddCharacter(std::string name, Vec2 position);
    static SceneObject& AddBox(std::string name, SceneObject* parent, Vec2 center, Vec2 size, bool isTrigger = false);
    static void Kill(EnemyBase& enemy) { enemy.GiveDamage(enemy.health, DamageType::WeaponPlayer, {}); }

    int Alive() const { return manager->GetActiveEnemiesAmount(); }
    int OutOfPool() const;
    std::vector<Vec2> Positions() const;

    TimeService& time = Services::Get<TimeService>();
    Ref<EnemyManager> manager;
    Ref<Dummy> player;
    Ref<SignalLog> signals;

private:
    std::deque<LevelData> _levels;
};

MATCHER_P2(IsNear, point, tolerance, "") {
    return Distance(Vec2(arg), Vec2(point)) <= tolerance;
}

} // namespace Game

namespace glm {
inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
} // namespace glm
