#pragma once

#include <chrono>
#include <cstdint>

// Engine time, in seconds: the sum of the frames that the launcher ran. It is never scaled or paused; gameplay keeps a
// clock of its own on top of it.
namespace Platform::Clock {

inline constexpr float FixedDeltaTime = 0.02f;
// A longer frame counts as this long, so a stall neither teleports things nor queues up physics steps.
inline constexpr float MaxDeltaTime = 0.1f;

float DeltaTime();
// Since launch.
double Now();
std::int64_t FrameCount();
// How far the frame lies between the last fixed step and the next, from 0 to 1.
float FixedStepFraction();
// The date and time, as the launcher hands it in.
std::chrono::system_clock::time_point WallTime();

} // namespace Platform::Clock
