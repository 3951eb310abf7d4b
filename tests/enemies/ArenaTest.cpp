/*
 * Builds the small world in which the enemy tests run and gives them helpers to fill it. The
 * constructor sets up config and services, then the arena with its pools, map, signal log and
 * camera, then the player, and starts the enemy manager once the pools are ready. Level turns JSON
 * rows into wave data, which StartWaves hands to the manager's timetable and Spawn hands straight
 * to the spawner. Alive and OutOfPool count different things, since a dying enemy has left the
 * manager's list but not yet returned to its pool.
 */
#include "enemies/ArenaTest.h"

#include "app/features/EnemiesSetup.h"
#include "app/templates/EnemyTemplates.h"
#include "combat/camera/CameraManager.h"
#include "combat/characters/CharacterService.h"
#include "core/Layers.h"
#include "core/assets/ConfigMap.h"
#include "core/pools/PoolControllerStack.h"
#include "core/pools/PoolManager.h"
#include "core/time/Physics2DSimulationManager.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyEvents.h"
#include "enemies/ScriptableEnemyConfig.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/world/MapManager.h"
#include "flow/GameEvents.h"
#include "flow/meta/StageManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"

namespace Game {

// All four signals write to one list, which lets a test compare the order of deaths and hits.
void SignalLog::Awake() {
    EnemyEvents::OnEnemyDeath.Register<&SignalLog::Died>(this);
    EnemyEvents::OnEnemyTakeDamage.Register<&SignalLog::Hurt>(this);
    GameEvents::OnGameEventStart.Register<&SignalLog::Began>(this);
    GameEvents::OnGameEventEnd.Register<&SignalLog::Ended>(this);
}

ArenaTest::ArenaTest() {
    ConfigMap::enemyConfig =
        std::make_shared<ScriptableEnemyConfig>(Files::LoadContent<ScriptableEnemyConfig>("config/enemies.json"));
    // Set after the file is read, so it overrides the radius given there.
    ConfigMap::enemyConfig->SpawnRadius = 35;
    Services::Get<Physics2DSimulationManager>();
    CreateObject("Data").Add<GameDataManager>();
    CreateObject("Stages").Add<StageManager>().CurrentStageConfig = StageConfig(0, "desert");
    Instantiate("Arena", nullptr, [this](SceneObject& arena) {
        arena.Add<PoolManager>(EnemyPools());
        arena.Add<MapManager>();
        signals = arena.Add<SignalLog>();
        SceneObject& camera = arena.CreateChild("Camera");
        camera.SetPosition({0, 0, -10});
        camera.Add<CameraManager>().mainCamera = camera.Add<Camera>();
        AddEnemies(arena);
    });
    // The member player is still empty during this call, which is how AddCharacter knows to make
    // this character the lead.
    player = AddCharacter("Player", {});
    // The pools need some frames to become ready, so the manager is initialized only after this
    // wait.
    EXPECT_TRUE(RunUntil([] { return PoolManager::Instance()->IsReady(); }));

    manager = EnemyManager::Instance();
    manager->Initialize();
    time.Initialize();
    time.FreePause(manager);
    // Drops errors logged during setup, so that a test sees only its own.
    console.errors.clear();
}

const LevelData& ArenaTest::Level(std::string_view rows) {
    // A deque keeps references to its elements valid when more are added at the end, so levels
    // returned earlier can still be used.
    LevelData& level = _levels.emplace_back();
    // A misspelt column throws here and is not silently ignored.
    level.Data = FromJsonText<std::vector<EnemyWave>>(rows, UnknownKeys::Refuse);
    for (EnemyWave& row : level.Data) {
        // A column equal to its type's default counts as left out. A row therefore cannot ask for
        // zero health: EnemyHealth 0 becomes 10.
        const auto fill = [](auto& column, auto usual) {
            if (column == std::decay_t<decltype(column)>{})
                column = usual;
        };
        fill(row.Name, "Monster_Coyote");
        fill(row.ShapeType, "Single");
        fill(row.AttackStrategy, "TargetPlayerStrategy");
        fill(row.EnemyHealth, 10);
    }
    return level;
}

void ArenaTest::StartWaves(std::string_view rows, std::optional<float> resumeTime) {
    manager->SetupWaves(Level(rows), resumeTime);
    RunFrames(1);
}

EnemyController& ArenaTest::Spawn(Vec2 position, std::string_view columns) {
    // Doubled braces print as single ones, so the columns "ID": 0 become [{"ID": 0}].
    const EnemyWave& row = Level(fmt::format("[{{{}}}]", columns)).Data.front();
    // A copy, taken before spawning. The newcomer is the enemy missing from it, which also works
    // when the pool hands out an object used before, since that one was not active.
    const std::vector<EnemyBase*> before = manager->GetActiveEnemies();
    Services::Get<EnemySpawnerService>().SpawnSingleEnemy(row, ParseEnum<EnemyType>(row.Name).value(),
                                                          ToVec3(position));
    for (EnemyBase* enemy : manager->GetActiveEnemies())
        if (std::ranges::find(before, enemy) == before.end())
            return *enemy->As<EnemyController>();
    // Callers get a reference, so a spawn that adds nobody has to throw.
    throw std::logic_error("Nobody came");
}

Dummy& ArenaTest::AddCharacter(std::string name, Vec2 position) {
    auto& characters = Services::Get<CharacterService>();
    SceneObject& object = Instantiate(name, nullptr, [&](SceneObject& body) {
        body.tag = name;
        body.layer = Layers::Player;
        body.SetPosition2D(position);
        // The great mass keeps enemies that run into the character from shifting it noticeably.
        body.Add<Rigidbody>().SetMass(1e6f);
        body.Add<CircleCollider>();
        body.Add<Dummy>(characters.GetNextCharacterId());
    });
    characters.AddCharacter(*object.Get<Dummy>(), /*isLead=*/!player);
    return *object.Get<Dummy>();
}

SceneObject& ArenaTest::AddBox(std::string name, SceneObject* parent, Vec2 center, Vec2 size, bool isTrigger) {
    return Instantiate(std::move(name), parent, [&](SceneObject& box) {
        // Layer and collider kind must agree, so both follow from the one flag.
        box.layer = isTrigger ? Layers::MapTrigger : Layers::Obstacles;
        box.SetPosition2D(center);
        box.Add<BoxCollider>(size, isTrigger ? ColliderKind::Trigger : ColliderKind::Solid);
    });
}

// Counts enemies that are still playing their death as well as living ones.
int ArenaTest::OutOfPool() const {
    return static_cast<int>(manager->Pool()->As<PoolControllerStack>()->ActiveObjects().size());
}

std::vector<Vec2> ArenaTest::Positions() const {
    std::vector<Vec2> positions;
    for (const EnemyBase* enemy : manager->GetActiveEnemies())
        positions.push_back(ToVec2(enemy->Pos()));
    return positions;
}

} // namespace Game
