/*
 * Moves items between a stack of ready ones and a list of active ones. Each active item remembers
 * its place in that list, so Return finds it without a search, and a place of -1 marks an item
 * that is in the store.
 */
#include "core/pools/PoolControllerStack.h"

#include "core/OrrowinLogger.h"
#include "platform/tween/Tweens.h"

namespace Game {

PooledObject* PoolControllerStack::Acquire() {
    if (_pooledObjects.empty()) {
        OrrowinLogger::LogError(
            fmt::format("Pool is empty. PoolName: {} {}", PoolName, _poolData.AssetReference.Key()));
        return nullptr;
    }
    PooledObject* item = _pooledObjects.back();
    _pooledObjects.pop_back();
    item->_activePlace = static_cast<int>(_activeObjects.size());
    _activeObjects.push_back(item);
    // With the default PoolData of 8 items, the eighth take leaves 0 ready, which is less than 1,
    // and 8 more are made. With both counts 0 this is never true.
    if (std::ssize(_pooledObjects) < _poolData.MinReadyElementCount)
        ExtendPool();
    return item;
}

void PoolControllerStack::Return(PooledObject* pooledObject) {
    // An item that was put under another object may have been destroyed with it.
    if (!pooledObject || !pooledObject->gameObj)
        return;
    SceneObject& object = *pooledObject->gameObj;
    object.SetActive(false);
    object.EndLife();

    const int place = pooledObject->_activePlace;
    // Already in the store; pushing it again would hand the same item to two users.
    if (place < 0)
        return;
    // An item of another pool carries a place in that pool's list, so both the range and the
    // pointer must match.
    if (place >= std::ssize(_activeObjects) || _activeObjects[place] != pooledObject)
        return OrrowinLogger::LogError(fmt::format("{} does not belong to the pool {}", object.name, PoolName));
    // The last active item fills the gap: returning A from A, B, C leaves C, B with C at place 0.
    // If the item is itself the last, this writes its own place, so the -1 must be set afterwards.
    _activeObjects.back()->_activePlace = place;
    _activeObjects[place] = _activeObjects.back();
    _activeObjects.pop_back();
    pooledObject->_activePlace = -1;
    // Its user may have put it under another object, with which it could be destroyed.
    object.SetParent(&Host());
    _pooledObjects.push_back(pooledObject);
}

// The call is linked to the object, so the EndLife of an earlier return drops it before it can hit
// the item's next user.
void PoolControllerStack::Return(PooledObject* pooledObject, float delay) {
    if (delay <= 0)
        return Return(pooledObject);
    // For an item that is back already, the call would fall into its next life.
    if (pooledObject && pooledObject->_activePlace >= 0)
        Tweens::DelayedCall(
            this, delay, [this, pooledObject] { Return(pooledObject); }, TweenClock::Game)
            .LinkTo(pooledObject->gameObj);
}

} // namespace Game
