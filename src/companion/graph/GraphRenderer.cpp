/*
 * Paints one frame of the debug graph: a clear, then RenderGraph for each line, then Apply at the
 * end. Each graph also draws the middle axis over its line and puts its labels on top.
 */
#include "companion/graph/GraphRenderer.h"

#include <optional>

#include "companion/graph/BitmapUtils.h"
#include "companion/graph/GraphData.h"

namespace Game {

namespace {
constexpr float LabelScale = 2;
constexpr float LabelGap = 10; // pixels
} // namespace

void GraphRenderer::BeginRenderingTexture() {
    BitmapUtils::ClearTexture(&_graphTexture, _backgroundColor);
}

void GraphRenderer::RenderGraph(const GraphData& graph) {
    const Color color = graph.LineColor();
    std::optional<Vec2> previous;
    for (Vec2 point : graph.DataPoints()) {
        // Shifts the point so that OldestTime lies at the left edge.
        point.x -= graph.OldestTime();
        if (previous)
            BitmapUtils::DrawLine(_graphTexture, *previous, point, color);
        previous = point;
    }
    DrawAxis();

    // The last point places both labels: for (80, 120) the name starts at (10, 120) and the value
    // at (90, 130). Without points, (0, 0) stands in.
    const Vec2 last = previous.value_or(Vec2(0));
    const std::string value = fmt::format("{}", graph.LastRawValue());
    BitmapUtils::RenderText(*_fontTexture, _graphTexture, graph.GraphDataID(), {LabelGap, last.y}, LabelScale, color);
    BitmapUtils::RenderText(*_fontTexture, _graphTexture, value, last + LabelGap, LabelScale, color);
}

void GraphRenderer::DrawAxis() {
    const int middle = _graphTexture.Height() / 2;
    BitmapUtils::DrawLine(_graphTexture, Vec2(0, middle), Vec2(_graphTexture.Width(), middle), Colors::Cyan);
}

} // namespace Game
