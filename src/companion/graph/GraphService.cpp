/*
 * Keeps a GraphData per configured line and repaints them all into one picture on each update.
 * InitializeGraphManager has to come first, as an update uses its settings, image and font. The
 * samples are copied afresh from the series each time, so the lines carry no points of their own
 * from update to update.
 */
#include "companion/graph/GraphService.h"

#include "companion/tracking/DataSeries.h"
#include "core/OrrowinLogger.h"
#include "platform/ui/Image.h"

namespace Game {

void GraphService::InitializeGraphManager(GraphSettings graphSettings, Image& rawImage,
                                          std::shared_ptr<const Texture> fontTexture) {
    _graphSettings = std::move(graphSettings);
    _rawImage = rawImage;
    _fontTexture = std::move(fontTexture);
}

void GraphService::UpdateGraphManager(const std::map<std::string, DataSeries>& allSeries) {
    for (const GraphDataSettings& line : _graphSettings.graphSettingsArray)
        if (const auto found = allSeries.find(line.name); found != allSeries.end())
            Refill(line, found->second);

    if (!_graphRenderer)
        _graphRenderer.emplace(_graphSettings.textureWidth, _graphSettings.textureHeight,
                               _graphSettings.backgroundColor, _fontTexture);
    // Set on each update, because a new scene brings another image while the picture stays the
    // same.
    _rawImage->sprite = _graphRenderer->GraphTexture().AsSprite();

    _graphRenderer->BeginRenderingTexture();
    for (const GraphData& graph : std::views::values(_graphDatas))
        _graphRenderer->RenderGraph(graph);
    _graphRenderer->EndRenderingTexture();
}

void GraphService::Refill(const GraphDataSettings& line, const DataSeries& series) {
    // Builds the line only on its first appearance; later calls find it by name and keep the
    // settings it was built with.
    GraphData& graph =
        _graphDatas.try_emplace(line.name, _graphSettings.textureWidth, _graphSettings.textureHeight, line)
            .first->second;
    if (!_graphRenderer) {
        OrrowinLogger::LogError("Graph Renderer is null for series: " + line.name);
        return;
    }
    // Emptied first, or the samples of the last update would be added a second time.
    graph.ClearQueue();
    for (const Vec2 sample : series.GetDataPointsForGraph())
        graph.AddDataPoint(sample.x, sample.y);
}

} // namespace Game
