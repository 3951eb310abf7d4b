#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Template.h"

namespace Game {

NAMED_ENUM(LevelOrientation, Horizontal, Vertical, Full);

// Repeats one cell's props without end: the cells near the player are built, and destroyed once he has left them
// behind. It does nothing while he stays in a cell.
class InfiniteLevel final : public Component {
public:
    LevelOrientation orientation = LevelOrientation::Full;
    Template prop;
    Ref<SceneObject> propsParent; // each child marks the place of one prop, from the cell's bottom left corner
    Ref<SceneObject> player;      // the camera, unless set
    Vec3 origin{};
    float gridCellSize = 10;
    int viewRadius = 3; // cells

    void Start() override;
    void Update() override;

private:
    using Cell = std::pair<int, int>;

    // 1 along each axis that repeats.
    Cell Axes() const;
    Cell PlayerCell() const;
    void Rebuild();
    std::vector<Ref<SceneObject>> PlaceProps(Cell cell);

    std::map<Cell, std::vector<Ref<SceneObject>>> _grid;
    Cell _currentGridPosition;
    std::vector<Vec3> _propLocalPositions;
};

} // namespace Game
