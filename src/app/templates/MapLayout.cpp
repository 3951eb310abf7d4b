/*
 * Works out where each piece of a map stands, from a layout of fixed groups, random scatters and
 * border grids. One Arranger serves the whole map: it remembers every placement and draws from a
 * single generator seeded by the layout. The same layout and pieces therefore give the same map,
 * and changing the order of the entries or of the draws changes what follows.
 */
#include "app/templates/MapLayout.h"

#include <stdexcept>

namespace Game {
namespace {

constexpr float StartClearing = 7; // nothing that stands is scattered this near to where the heroes appear
constexpr int DrawsPerPiece = 40;

// Gives out places one after another, keeping what it scatters clear of all that came before.
class Arranger {
public:
    Arranger(const MapLayout& layout, const MapPieces& pieces)
        : _layout(layout), _pieces(pieces), _random(static_cast<std::uint64_t>(layout.seed)) {}

    // Taken exactly as given, with no check for distance, though later scatters keep clear of
    // these places.
    void Add(const MapLayout::Group& group) {
        for (const Vec2 position : group.at)
            _placed.push_back({group.piece, position, PieceOf(group.piece)});
    }

    // Only pictures: the map's walls do the blocking, with no seams to be caught on.
    void Add(const MapLayout::Grid& grid) {
        // With a step of zero or less the loops below might never reach their end.
        if (grid.step.x <= 0 || grid.step.y <= 0)
            Fail("a border's step must be positive");
        // Both ends are included: from 0 to 10 with a step of 5 gives 0, 5 and 10.
        for (float y = grid.from.y; y <= grid.to.y; y += grid.step.y)
            for (float x = grid.from.x; x <= grid.to.x; x += grid.step.x)
                _placed.push_back({Pick(grid.pieces), Vec2(x, y) + _random.InsideUnitCircle() * grid.jitter, {}});
    }

    void Add(const MapLayout::Scatter& scatter) {
        // Half the spacing is left free along each edge. With a spacing of 4 that is 2 units, so
        // pieces at the facing edges of two adjoining copies of the map would still be 4 apart.
        const Rect area = _layout.Area().Grown(-scatter.spacing / 2);
        // The draws are limited so that a crowded map cannot loop forever. A count of 10 allows
        // 400 draws, and if they run out fewer pieces are placed, without an error.
        for (int left = scatter.count, draws = left * DrawsPerPiece; left > 0 && draws > 0; --draws) {
            const Vec2 position{_random.Range(area.min.x, area.max.x), _random.Range(area.min.y, area.max.y)};
            const std::string& sprite = Pick(scatter.pieces);
            const MapPiece piece = PieceOf(sprite);
            // A flat piece may lie in the starting clearing, but it must keep its spacing like the
            // rest.
            if ((piece.flat || Length(position) > StartClearing) && IsClear(position, scatter.spacing)) {
                _placed.push_back({sprite, position, piece});
                --left;
            }
        }
    }

    // Gives the placements made by these entries.
    std::vector<Placement> Arrange(const auto&... lists) {
        // An index and not an iterator, because adding placements may move the vector's storage.
        const auto first = std::ssize(_placed);
        (std::ranges::for_each(lists, [this](const auto& entry) { Add(entry); }), ...);
        // Copies the new placements and leaves them in the list, so that later calls keep clear of
        // them too.
        return {_placed.begin() + first, _placed.end()};
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const {
        throw std::runtime_error(fmt::format("The map {} cannot be laid out: {}", _layout.name, reason));
    }

    const std::string& Pick(const std::vector<std::string>& sprites) {
        if (sprites.empty())
            Fail("a list of pieces is empty");
        return sprites[_random.Range(0, static_cast<int>(sprites.size()))];
    }

    // A sprite without an entry is a plain prop.
    MapPiece PieceOf(const std::string& sprite) const {
        const auto found = _pieces.find(sprite);
        return found != _pieces.end() ? found->second : MapPiece();
    }

    bool IsClear(Vec2 position, float spacing) const {
        return std::ranges::none_of(_placed, [&](const Placement& other) {
            // The gap runs from the position to the edge of the other piece's box, and is zero
            // inside it. For a box 4 wide whose centre is 5 to the side, it is 5 - 2 = 3, which a
            // spacing of 3 just accepts. The new piece's own box is not counted.
            const Vec2 gap = glm::max(glm::abs(position - other.position) - other.piece.box / 2.0f, 0.0f);
            return SqrLength(gap) < spacing * spacing;
        });
    }

    // Held by reference, so the layout and the pieces must outlive the arranger.
    const MapLayout& _layout;
    const MapPieces& _pieces;
    RandomGenerator _random;
    std::vector<Placement> _placed;
};

} // namespace

ArrangedMap::ArrangedMap(MapLayout mapLayout, const MapPieces& pieces) : layout(std::move(mapLayout)) {
    if (layout.size.x <= 0 || layout.size.y <= 0 || (layout.endless && layout.size.x != layout.size.y))
        throw std::runtime_error("The map " + layout.name +
                                 " needs a positive size, and a square one if it is endless");
    // Uses the member, since the parameter has been moved from.
    Arranger arranger(layout, pieces);
    // The order matters: scattered pieces avoid the placed ones, but the border comes after them
    // and is not checked against anything. The details come last and keep clear of all three.
    scenery = arranger.Arrange(layout.placed, layout.scattered, layout.border);
    details = arranger.Arrange(layout.richScattered);
}

} // namespace Game
