#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/storage/JsonFields.h"

namespace Platform {

struct GradientKey {
    float time = 0;
    Color color;
    JSON_FIELDS(time, color)
};

// Colours blended between keys in ascending time. Outside its keys it holds the nearest one; with none it is white.
struct Gradient {
    std::vector<GradientKey> keys;
    JSON_FIELDS(keys)

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }

    Color Evaluate(float time) const;
};

} // namespace Platform
