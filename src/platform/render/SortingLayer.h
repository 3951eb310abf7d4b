#pragma once

#include "platform/base/Enum.h"

namespace Platform {

// The world is drawn in this order. In Pickups and Actors, what stands lower on the screen is in front. Lights and
// effects shine by themselves; only Ground, Decals, Pickups and Actors are dimmed by the ambient light. Screen is for
// what is laid over the camera's picture.
NAMED_ENUM(SortingLayer, Ground, Decals, Shadows, Lights, GroundEffects, Pickups, Actors, Shots, Effects, Text,
           Indicators, Screen);

} // namespace Platform
