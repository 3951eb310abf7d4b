#pragma once

#include "core/pools/IPoolController.h"

namespace Game {

// Hands its items out in order through a cursor. A return only moves the cursor back, at once whatever the delay, and
// leaves deactivating the object to the caller.
class PoolControllerList final : public IPoolController {
public:
    AssetHandle<Template> InitializePool(const PoolData& poolData) override;
    PooledObject* Acquire() override;
    SceneObject* GetGameObject(int index) const override;
    void Return(PooledObject* pooledObject) override;
    void Return(PooledObject* pooledObject, float) override { Return(pooledObject); }

    void ExtendPool() { CreateItems(Growth); }

private:
    static constexpr int Growth = 10;
};

} // namespace Game
