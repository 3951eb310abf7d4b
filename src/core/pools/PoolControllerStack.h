#pragma once

#include "core/pools/IPoolController.h"

namespace Game {

// The usual pool: items come back in any order, and it refills before it runs out. Taking and returning are O(1).
class PoolControllerStack final : public IPoolController {
public:
    PooledObject* Acquire() override;
    SceneObject* GetGameObject(int) const override { return nullptr; }
    // Deactivates the object and takes it back under the pool's own. A second return is harmless.
    void Return(PooledObject* pooledObject) override;
    // Dropped when the item is returned sooner.
    void Return(PooledObject* pooledObject, float delay) override;

    void ExtendPool() { CreateItems(_poolData.ExtendCount); }
    const std::vector<PooledObject*>& ActiveObjects() const { return _activeObjects; }

private:
    void OnItemCreated(PooledObject& item) override { _pooledObjects.push_back(&item); }

    std::vector<PooledObject*> _pooledObjects, _activeObjects;
};

} // namespace Game
