#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Engine.h"

namespace Platform {

// A plain object that exists once, is made on the first request for its type and outlives scenes. Its constructor
// sets fields only; other services are requested in Preprocess or later.
class Service : public Object {
public:
    // Runs before the service is stored, so it must not lead back to a request for its own type.
    virtual void Preprocess() {}
    virtual void Postprocess() {}
    // Higher priorities are detached first.
    virtual int Priority() const { return 0; }

private:
    friend class Services;
};

// The service registry. A request costs an array look-up, and the reference stays valid as long as the engine.
class Services : public Module {
public:
    template <class T>
    static T& Get() {
        if (T* service = Find<T>())
            return *service;
        return static_cast<T&>(Engine::Get<Services>().Attach(TypeIndex<Service>::Of<T>(), std::make_unique<T>()));
    }

    // Never makes one.
    template <class T>
    static T* Find() {
        const Services* self = Engine::Find<Services>();
        const size_t index = TypeIndex<Service>::Of<T>();
        return self && index < self->_byType.size() ? static_cast<T*>(self->_byType[index]) : nullptr;
    }

    // Detaches every service and forgets it; a later request makes a fresh one.
    static void Shutdown();

    // For the engine.
    void DestroyEverything();

private:
    Service& Attach(size_t typeIndex, std::unique_ptr<Service> service);

    std::vector<Service*> _byType;
    std::vector<std::unique_ptr<Service>> _owned; // forgotten ones too: components still hold references to them
};

} // namespace Platform
