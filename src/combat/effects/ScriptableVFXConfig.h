#pragma once

#include <map>

#include "combat/effects/VFXType.h"
#include "core/Prelude.h"
#include "platform/scene/AssetReference.h"
#include "platform/storage/JsonFields.h"

namespace Game {

struct VFXData {
    VFXType Type{};
    AssetReference<Template> VFXRef;
};

// The effects' configuration: the numbers come from content/config/vfx.json, the templates from the scene's builder.
struct ScriptableVFXConfig {
    std::map<VFXType, AssetReference<Template>> VFXAssets;
    float BossVignetteFadeStrength = 0;
    float BossVignettePerFadeDuration = 0; // seconds

    JSON_FIELDS(BossVignetteFadeStrength, BossVignettePerFadeDuration)
};

} // namespace Game
