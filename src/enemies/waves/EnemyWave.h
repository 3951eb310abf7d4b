#pragma once

#include <string>

#include "platform/base/Enum.h"
#include "platform/storage/JsonFields.h"

namespace Game {

NAMED_ENUM(EDisappearanceMode, Die, NeverDie, Teleport, None = -1);
NAMED_ENUM(ESpawningMode, Scheduled, Triggered, ByDistance);

// One row of a level: what comes, when, where, in which formation and how strong. A row can also be a scripted event.
// Rows belong to the run's GameDataInstance and never change, so a pointer to one is good for the whole run.
// Distances are world units, times seconds of game time, angles degrees.
struct EnemyWave {
    using EDisappearanceMode = Game::EDisappearanceMode;
    using ESpawningMode = Game::ESpawningMode;

    int Time = 0;            // level time; below 0 the row waits for its Trigger
    std::string Name{};      // an EnemyType, or an event when it contains "Event_"
    int InitialCount = 0;    // first burst, or size of the formation
    int MinimumCount = 0;    // how many a Single row brings
    float SpawnInterval = 0; // between repeats
    float Duration = 0;      // of the repeats, the warning or the spoken line
    float Radius = 0;        // of the shape, or the distance from a character
    float EnemySize = 0;     // scale, and spacing along an outline
    float Angle = 0;         // span of an arc
    int EnemyHealth = 0;     // these three are multiplied by the stage's factors
    float EnemySpeed = 0;
    int EnemyDamage = 0;
    std::string ShapeType{}; // a SpawnShapeType
    std::string AttackStrategy{};
    std::string DisappearanceMode{}; // an EDisappearanceMode
    std::string GemDropRate{};       // a GemDropRateType
    int ID = 0;
    float Width = 0;      // columns of a rectangle
    float Height = 0;     // rows of a rectangle
    int SpawningMode = 0; // an ESpawningMode
    float Distance = 0;
    std::string Trigger{}; // the trigger volume on the map that fires the row
    float OriginX = 0;     // absolute or relative by PositionMode
    float OriginY = 0;
    float IntervalDistance = 0; // spacing in a circle or a rectangle
    std::string PositionMode{}; // "Relative" (or empty), "AbsoluteX" or "AbsoluteY"
    float Mass = 0;             // 0 leaves it to the kind
    std::string ExtraMode{};    // contains "Elite", or is "LLM" for a generated line
    std::string Description{};  // text of a banner or a spoken line
    float AngleFrom = 0;
    float AngleTo = 0;   // heading of the strategies that keep a direction
    float Amplitude = 0; // of the wavy strategy
    float Frequency = 0;

    bool IsEliteWave() const { return ExtraMode.find("Elite") != std::string::npos; }

    JSON_FIELDS(Time, Name, InitialCount, MinimumCount, SpawnInterval, Duration, Radius, EnemySize, Angle, EnemyHealth,
                EnemySpeed, EnemyDamage, ShapeType, AttackStrategy, DisappearanceMode, GemDropRate, ID, Width, Height,
                SpawningMode, Distance, Trigger, OriginX, OriginY, IntervalDistance, PositionMode, Mass, ExtraMode,
                Description, AngleFrom, AngleTo, Amplitude, Frequency)
};

} // namespace Game
