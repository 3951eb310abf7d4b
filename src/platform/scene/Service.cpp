/*
 * Stores services under their type index, detaches them by priority, and frees them, newest first,
 * only in DestroyEverything.
 */
#include "platform/scene/Service.h"

#include <algorithm>

#include "platform/base/Console.h"

namespace Platform {

Service& Services::Attach(size_t typeIndex, std::unique_ptr<Service> service) {
    // A service requested in here is stored first, and so destroyed after this one.
    service->Preprocess();
    _byType.resize(std::max(_byType.size(), typeIndex + 1));
    _byType[typeIndex] = service.get();
    return *_owned.emplace_back(std::move(service));
}

void Services::Shutdown() {
    Services& self = Engine::Get<Services>();
    std::vector<Service*> attached = self._byType;
    std::erase(attached, nullptr);
    std::ranges::stable_sort(attached, std::greater(), &Service::Priority);
    for (Service* service : attached)
        Guarded(typeid(*service), [service] { service->Postprocess(); });
    for (Service* service : attached)
        service->AdvanceLife();
    // Cleared last, so that a Postprocess can still find the other services.
    self._byType.clear();
}

void Services::DestroyEverything() {
    while (!_owned.empty()) {
        const std::unique_ptr<Service> last = std::move(_owned.back());
        _owned.pop_back();
        // Done before last is destroyed, so no look-up finds a dying service.
        std::ranges::replace(_byType, last.get(), nullptr);
    }
}

} // namespace Platform
