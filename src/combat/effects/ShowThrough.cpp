#include "combat/effects/ShowThrough.h"

#include "platform/render/Camera.h"

namespace Game {
namespace {

constexpr int OrderAtScreenCenter = 10000; // over the rest of the layer, from anywhere on the screen
constexpr float OrdersPerUnit = 100;
constexpr int OrdersPerRank = 10000; // more than a screen's height of units

} // namespace

ShowThrough::ShowThrough(SpriteRenderer& figure, float opacity, int rank)
    : Drawable(SortingLayer::Text), _figure(figure), _opacity(opacity), _rank(rank) {}

int ShowThrough::OrderBelowRank(int rank) {
    return OrderAtScreenCenter + rank * OrdersPerRank - OrdersPerRank / 2;
}

// This layer is not sorted by height, but two figures that overlap must keep their order.
void ShowThrough::Advance() {
    if (const Camera* camera = Camera::Main()) {
        const float feet = Host().Position().y + _figure->sortOffset - camera->Host().Position().y;
        order = ToInt(OrderAtScreenCenter + static_cast<double>(_rank) * OrdersPerRank -
                      static_cast<double>(feet) * OrdersPerUnit);
    }
}

Rect ShowThrough::Bounds(const Affine& localToWorld) const {
    return _figure->IsActiveAndEnabled() ? _figure->Bounds(localToWorld) : Nowhere;
}

void ShowThrough::Draw(const DrawContext& context) {
    DrawContext faint = context;
    faint.light = Colors::White.WithAlpha(_opacity);
    _figure->Draw(faint);
}

} // namespace Game
