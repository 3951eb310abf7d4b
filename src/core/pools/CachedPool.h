#pragma once

#include <string>

#include "core/pools/IPoolController.h"
#include "core/pools/PoolManager.h"

namespace Game {

// The pool of one name, looked up when it is first needed: pools are built later than most of their users.
class CachedPool {
public:
    explicit CachedPool(std::string name) : _name(std::move(name)) {}

    // Null while there is no such pool.
    IPoolController* Get() {
        if (!_pool && PoolManager::Instance())
            _pool = PoolManager::Instance()->GetPool(_name);
        return _pool;
    }
    // Null too when the pool is exhausted.
    PooledObject* Acquire() { return Get() ? _pool->Acquire() : nullptr; }

private:
    std::string _name;
    Ref<IPoolController> _pool;
};

} // namespace Game
