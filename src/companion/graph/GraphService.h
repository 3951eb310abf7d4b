#pragma once

#include <map>
#include <optional>

#include "companion/graph/GraphData.h"
#include "companion/graph/GraphRenderer.h"
#include "platform/Forward.h"

namespace Game {

class DataSeries;

// Draws the tracked series into the debug graph. Its lines and its picture last as long as the application; each game
// scene hands in the image that shows it.
class GraphService : public Service {
public:
    void InitializeGraphManager(GraphSettings graphSettings, Image& rawImage,
                                std::shared_ptr<const Texture> fontTexture);
    // Paints the whole picture afresh. The first call only makes it, so lines show from the second on.
    void UpdateGraphManager(const std::map<std::string, DataSeries>& allSeries);

    // Null before the first update.
    const Texture* GraphTexture() const { return _graphRenderer ? &_graphRenderer->GraphTexture() : nullptr; }

private:
    void Refill(const GraphDataSettings& line, const DataSeries& series);

    GraphSettings _graphSettings;
    Ref<Image> _rawImage;
    std::shared_ptr<const Texture> _fontTexture;
    std::map<std::string, GraphData> _graphDatas;
    std::optional<GraphRenderer> _graphRenderer;
};

} // namespace Game
