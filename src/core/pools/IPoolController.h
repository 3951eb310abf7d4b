#pragma once

#include <deque>

#include "core/pools/PoolData.h"

namespace Game {

class PoolItem;

// One item of a pool, held by its user from Acquire to Return. It lasts as long as the pool.
struct PooledObject : Object {
    Ref<SceneObject> gameObj;
    Ref<PoolItem> poolItem; // null when the template has none

private:
    friend class PoolControllerStack;

    int _activePlace = -1; // -1 while in the store
};

// One pool. Items have had their Awake and are handed out inactive; the user places and activates them. Returning one
// ends its life: tweens, tasks and subscriptions that it or its components own are dropped.
class IPoolController : public Component {
public:
    std::string PoolName;
    // The position of a list-based pool's next item; -1 for a stack.
    int CurrentIndex = -1;

    // Gives the load of the item template.
    virtual AssetHandle<Template> InitializePool(const PoolData& poolData);
    // Null when the pool is exhausted.
    virtual PooledObject* Acquire() = 0;
    virtual SceneObject* GetGameObject(int index) const = 0;
    virtual void Return(PooledObject* pooledObject) = 0;
    // The delay is game time.
    virtual void Return(PooledObject* pooledObject, float delay) = 0;

    // The items made so far, handed out or not.
    int Count() const { return static_cast<int>(_items.size()); }
    // What its items say that the pool is called.
    std::string ItemName() const;

protected:
    void CreateItems(int count);
    virtual void OnItemCreated(PooledObject&) {}

    PoolData _poolData;
    std::deque<PooledObject> _items; // in the order made

private:
    std::shared_ptr<Template> _template;
};

} // namespace Game
