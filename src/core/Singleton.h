#pragma once

#include <mutex>

#include "core/Prelude.h"
#include "platform/scene/Scene.h"

namespace Game {

// The base of the scene managers: components placed once in a scene and reached through `Manager::Instance()`. It
// never creates one. The scene itself is main thread only; the look-up holds a lock of its own type all the same.
template <class T>
class Singleton : public Component {
public:
    // Null when no active object carries one. Searches only while none is known, so it is cheap to ask every time.
    static Ref<T> Instance() {
        const std::scoped_lock lock(_lock);
        if (!_instance)
            Find();
        return _instance;
    }

    static void SetActive(bool active) { Instance()->Host().SetActive(active); }

    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

    static inline bool _isQuitting = false;

private:
    static void Find() {
        const std::vector<T*> all = Engine::Find<Scene>() ? FindAll<T>() : std::vector<T*>();
        if (!all.empty())
            _instance = all.front();
        if (all.size() > 1)
            Console::LogWarning("There is more than one manager of this type in this scene : " + TypeName(typeid(T)));
    }

    static inline Ref<T> _instance;
    static inline std::mutex _lock;
};

} // namespace Game
