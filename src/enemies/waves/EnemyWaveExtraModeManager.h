#pragma once

#include "core/Singleton.h"

namespace Game {

// The game scene's place for rules that a row's ExtraMode switches on. The two modes that exist are read where they
// act, so it holds nothing.
class EnemyWaveExtraModeManager : public Singleton<EnemyWaveExtraModeManager> {};

} // namespace Game
