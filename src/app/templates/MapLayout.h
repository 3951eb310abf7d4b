#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// What a sprite of the scenery does besides being seen: config/maps/pieces.json. Lengths are world units.
struct MapPiece {
    struct Lamp {
        Color color;
        float radius = 6;
        float minIntensity = 1, maxIntensity = 1, speed = 1;
        JSON_FIELDS(color, radius, minIntensity, maxIntensity, speed)
    };

    bool flat = false; // lies under everything
    float circle = 0;  // the radius that it blocks
    Vec2 box{};        // or the size
    std::optional<Lamp> light;

    JSON_FIELDS(flat, circle, box, light)
};

using MapPieces = std::map<std::string, MapPiece>;

// One piece where it stands.
struct Placement {
    std::string sprite;
    Vec2 position{};
    MapPiece piece;
};

// A map as it is written in config/maps/; docs/maps.md explains it. The player starts in the middle, at (0, 0).
struct MapLayout {
    struct Group {
        std::string piece;
        std::vector<Vec2> at;
        JSON_FIELDS(piece, at)
    };
    struct Grid {
        std::vector<std::string> pieces;
        Vec2 from{}, to{}, step{1, 1};
        float jitter = 0;
        JSON_FIELDS(pieces, from, to, step, jitter)
    };
    struct Scatter {
        std::vector<std::string> pieces;
        int count = 0;
        float spacing = 3;
        JSON_FIELDS(pieces, count, spacing)
    };
    struct Trigger {
        std::string name;
        Vec2 at{}, size{};
        JSON_FIELDS(name, at, size)
    };

    std::string name, ground, richGround;
    Color ambient;
    Vec2 size{};
    bool endless = false;
    int seed = 0;
    std::vector<Group> placed;
    std::vector<Grid> border;
    std::vector<Scatter> scattered, richScattered;
    std::optional<Scatter> generated;
    std::vector<Trigger> triggers;

    Rect Area() const { return Rect::Around({}, size); }

    JSON_FIELDS(name, ground, richGround, ambient, size, endless, seed, placed, border, scattered, richScattered,
                generated, triggers)
};

// A layout with every piece given its place, which depends on the layout alone.
struct ArrangedMap {
    MapLayout layout;
    std::vector<Placement> scenery;
    std::vector<Placement> details; // for the high quality level

    // Throws for a layout that makes no sense.
    ArrangedMap(MapLayout mapLayout, const MapPieces& pieces);
};

} // namespace Game
