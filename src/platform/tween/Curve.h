#pragma once

#include <vector>

#include "platform/storage/JsonFields.h"

namespace Platform {

// The tangents are slopes, in value per unit of time.
struct CurveKey {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    JSON_FIELDS(time, value, inTangent, outTangent)
};

// A smooth function through keys in ascending time. Outside its keys it holds the nearest key's value; with no keys
// it is the straight line through (0, 0) and (1, 1).
struct Curve {
    std::vector<CurveKey> keys;
    JSON_FIELDS(keys)

    static Curve Linear(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);

    float Evaluate(float time) const;
};

} // namespace Platform
