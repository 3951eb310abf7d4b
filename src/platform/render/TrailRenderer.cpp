#include "platform/render/TrailRenderer.h"

namespace Platform {

TrailRenderer::TrailRenderer() : Ribbon(SortingLayer::Shots) {
    order = -1;
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::Clear() {
    _points.clear();
    _births.clear();
}

void TrailRenderer::OnEnable() {
    Ribbon::OnEnable();
    Clear();
}

void TrailRenderer::Advance() {
    const double now = Now();
    if (emitting) {
        // The newest point stays with the object until it is far enough from the one before to be left behind.
        if (_points.size() < 2 || Distance(_points[0], _points[1]) >= minDistance) {
            _points.emplace(_points.begin());
            _births.emplace(_births.begin());
        }
        _points[0] = LocalToWorld().origin;
        _births[0] = now;
    }

    const double oldest = now - time;
    while (!_births.empty() && _births.back() < oldest) {
        // The tail slides up its last stretch rather than losing it all at once.
        const size_t last = _births.size() - 1;
        if (last > 0 && _births[last - 1] > oldest) {
            const double passed = (oldest - _births[last]) / (_births[last - 1] - _births[last]);
            _points[last] = Lerp(_points[last], _points[last - 1], static_cast<float>(passed));
            _births[last] = oldest;
            return;
        }
        _points.pop_back();
        _births.pop_back();
    }
}

} // namespace Platform
