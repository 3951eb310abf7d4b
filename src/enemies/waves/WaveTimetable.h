#pragma once

#include "core/time/SchedulerService.h"

namespace Game {

struct EnemyWave;

// The service that fires the level's rows at their times.
using WaveTimetable = SchedulerService<const EnemyWave*>;

} // namespace Game
