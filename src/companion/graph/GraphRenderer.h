#pragma once

#include <memory>

#include "core/Prelude.h"
#include "platform/render/Texture.h"

namespace Game {

class GraphData;

// Owns the debug graph's picture, and paints lines and their labels into it between Begin and End.
class GraphRenderer {
public:
    GraphRenderer(int width, int height, Color backgroundColor, std::shared_ptr<const Texture> fontTexture)
        : _graphTexture(width, height), _backgroundColor(backgroundColor), _fontTexture(std::move(fontTexture)) {}

    const Texture& GraphTexture() const { return _graphTexture; }

    void BeginRenderingTexture();
    void RenderGraph(const GraphData& graph);
    void DrawAxis();
    void EndRenderingTexture() { _graphTexture.Apply(); }

private:
    Texture _graphTexture;
    Color _backgroundColor;
    std::shared_ptr<const Texture> _fontTexture;
};

} // namespace Game
