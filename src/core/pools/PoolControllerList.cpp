/*
 * Keeps a cursor into the items: those before it count as taken, and the one at it is handed out
 * next.
 */
#include "core/pools/PoolControllerList.h"

namespace Game {

AssetHandle<Template> PoolControllerList::InitializePool(const PoolData& poolData) {
    CurrentIndex = 0;
    return IPoolController::InitializePool(poolData);
}

PooledObject* PoolControllerList::Acquire() {
    CurrentIndex = std::clamp(CurrentIndex, 0, Count());
    if (CurrentIndex == Count())
        ExtendPool();
    // The cursor still equals Count when growing made no items, as without a template; the result
    // is then null.
    return CurrentIndex < Count() ? &_items[CurrentIndex++] : nullptr;
}

SceneObject* PoolControllerList::GetGameObject(int index) const {
    return index >= 0 && index < Count() ? _items[index].gameObj.Get() : nullptr;
}

void PoolControllerList::Return(PooledObject* pooledObject) {
    // After three takes the cursor is 3; a return sets it to 2, so the next take gives item 2,
    // whichever item came back.
    CurrentIndex = std::max(CurrentIndex - 1, 0);
    if (pooledObject && pooledObject->gameObj)
        pooledObject->gameObj->EndLife();
}

} // namespace Game
