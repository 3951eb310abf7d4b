/*
 * Loads the graph settings and a dot font from JSON, paints the font into a texture and gives both
 * to an AIManager. The manager sits on its own child object, apart from the graph's screen, so
 * hiding the screen does not deactivate the manager.
 */
#include "app/screens/DebugGraphScreen.h"

#include <map>

#include "app/ui/Widgets.h"
#include "companion/graph/AIManager.h"
#include "companion/graph/BitmapUtils.h"
#include "flow/ui/RunStates.h"
#include "platform/storage/Files.h"

namespace Game {

namespace {

// By character, each a row of five digits from the top down; a digit's three bits are the dots of its row.
using Glyphs = std::map<std::string, std::string>;

struct DebugGraphConfig {
    bool trackVariables = false;
    GraphSettings graph;
    Glyphs glyphs;

    JSON_FIELDS(trackVariables, graph, glyphs)
};

// Each dot becomes a square of 2 by 2 pixels, so a glyph of five rows is 6 wide and 10 high. The
// mask 4 >> x / dot picks the bit from the left: digit 5, binary 101, fills x 0-1 and 4-5 and
// leaves 2-3 alone.
void PaintGlyph(Texture& font, int code, std::string_view rows) {
    constexpr int dot = 2, width = 3 * dot; // pixels
    const int height = static_cast<int>(rows.size()) * dot;
    const glm::ivec2 cell = BitmapUtils::CellOrigin(font, code);
    // Rows are read from the top while y is counted down from the cell's height. With height 10, y
    // = 0 paints at cell.y + 10 and y = 9 at cell.y + 1.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((rows[y / dot] - '0') & (4 >> x / dot))
                font.SetPixel(cell.x + x, cell.y + height - y, Colors::White);
}

// Small letters look like capitals.
std::shared_ptr<const Texture> PaintFont(const Glyphs& glyphs) {
    constexpr int asciiRows = 8;
    auto font =
        std::make_shared<Texture>(BitmapUtils::FontCell * BitmapUtils::FontColumns, BitmapUtils::FontCell * asciiRows);
    for (const auto& [character, rows] : glyphs) {
        // Only the first byte of a key counts. The unsigned type keeps the value within the range
        // that std::tolower accepts.
        const auto code = static_cast<unsigned char>(character[0]);
        PaintGlyph(*font, code, rows);
        // "A" is painted at 65 and again at 97. A digit or sign has no small form, so it is
        // painted twice in the same cell, which changes nothing.
        PaintGlyph(*font, std::tolower(code), rows);
    }
    return font;
}

} // namespace

void BuildDebugGraphScreen(SceneObject& scene) {
    const auto config = Files::LoadContent<DebugGraphConfig>("config/debug-graph.json");
    const Vec2 size(config.graph.textureWidth, config.graph.textureHeight);

    auto& manager = scene.CreateChild("AIManager").Add<AIManager>();
    manager.graphSettings = config.graph;
    manager.fontTexture = PaintFont(config.glyphs);
    manager.trackVariables = config.trackVariables;
    manager.GraphUI = FullScreen(scene, "DebugGraph", RunOrder::Banter);
    manager.rawImage =
        Block(manager.GraphUI, Colors::White, {.anchor = Top, .y = -270, .width = size.x, .height = size.y});
    manager.GraphUI->SetActive(false);
}

} // namespace Game
