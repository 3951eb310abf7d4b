/*
 * Works out how much room a stack or a grid needs and where its children go, one axis at a time.
 * Measure adds up the preferred sizes of the children, so those must be known first; Arrange
 * divides the size that the node has been given. Both go through Members, so they agree on which
 * children count, and Arrange hands its results to Put.
 */
#include "platform/ui/LayoutGroup.h"

#include <ranges>

namespace Platform {
namespace {

auto Members(const UiNode& node) {
    return node.children | std::views::filter([](const UiNode* child) { return !child->rect->ignoreLayout; });
}

float Largest(const UiNode& node, Axis axis) {
    float largest = 0;
    for (const UiNode* child : Members(node))
        largest = std::max(largest, child->preferredSize[axis]);
    return largest;
}

// A negative size marks a child that has none of its own along this axis.
bool Fits(const UiNode& node, Axis axis) {
    return node.rect->size[axis] < 0;
}

// `distance` runs in reading order, from the padded left or top edge.
void Put(UiNode& child, const Insets& padding, Axis axis, float distance, float size) {
    child.size[axis] = size;
    // Distances down a column are turned round because y points up: in a parent 100 high with 10
    // of top padding, a first child of 20 gets its corner at 70.
    child.corner[axis] =
        axis == Horizontal ? padding.low.x + distance : child.parent->size.y - padding.high.y - distance - size;
}

} // namespace

float StackLayout::Measure(const UiNode& node, Axis axis) {
    if (axis != direction)
        return Largest(node, axis) + padding.Along(axis);
    // Starts one gap short, since the loop adds a gap for every child, including the last.
    float total = -gap;
    for (const UiNode* child : Members(node))
        total += child->preferredSize[axis] + gap;
    return std::max(total, 0.0f) + padding.Along(axis);
}

void StackLayout::Arrange(const UiNode& node, Axis axis) const {
    if (axis == direction)
        ArrangeAlong(node);
    else
        ArrangeAcross(node, axis);
}

void StackLayout::ArrangeAlong(const UiNode& node) const {
    const Axis axis = direction;
    // A flexible child without a size of its own starts from nothing, so it gets just its share of
    // the spare room.
    const auto basis = [axis](const UiNode& child) {
        return child.rect->flexible > 0 && Fits(child, axis) ? 0 : child.preferredSize[axis];
    };
    const auto give = [&](const UiNode& child) { return axis == Horizontal && Fits(child, axis) ? basis(child) : 0; };

    // The extra gap offsets the one too many that the loop takes off.
    float spare = node.size[axis] - padding.Along(axis) + gap;
    float shares = 0, totalGive = 0;
    for (const UiNode* child : Members(node)) {
        spare -= basis(*child) + gap;
        shares += child->rect->flexible;
        totalGive += give(*child);
    }
    const float perShare = spare > 0 && shares > 0 ? spare / shares : 0;
    // A row 280 wide with a gap of 10 and fitting children of 200 and 100 is 30 short of 300 to
    // give: each loses a tenth, which leaves 180 and 90. The cap at 1 keeps sizes from going below
    // zero.
    const float squeeze = spare < 0 && totalGive > 0 ? std::min(-spare / totalGive, 1.0f) : 0;

    // What neither flexible children nor squeezing used up; justify decides how much of it goes in
    // front.
    float distance = (spare - perShare * shares + squeeze * totalGive) * ShareBefore(justify);
    for (UiNode* child : Members(node)) {
        const float size = basis(*child) + perShare * child->rect->flexible - squeeze * give(*child);
        Put(*child, padding, axis, distance, size);
        distance += size + gap;
    }
}

void StackLayout::ArrangeAcross(const UiNode& node, Axis axis) const {
    const float room = std::max(node.size[axis] - padding.Along(axis), 0.0f);
    for (UiNode* child : Members(node)) {
        float size = child->preferredSize[axis];
        if (Fits(*child, axis))
            size = std::min(room, stretch ? child->rect->maxSize[axis] : size);
        Put(*child, padding, axis, (room - size) * ShareBefore(align), size);
    }
}

float GridLayout::CellsAlong(const UiNode& node, Axis axis) const {
    const auto count = static_cast<int>(std::ranges::distance(Members(node)));
    // Rows round up, so 7 children in 3 columns take 3. An empty grid still counts one row, which
    // keeps Arrange from dividing by zero.
    return static_cast<float>(axis == Horizontal ? Columns() : std::max((count + Columns() - 1) / Columns(), 1));
}

float GridLayout::Measure(const UiNode& node, Axis axis) {
    return CellsAlong(node, axis) * (Largest(node, axis) + gap) - gap + padding.Along(axis);
}

void GridLayout::Arrange(const UiNode& node, Axis axis) const {
    // A cell and its gap together: 320 wide with a gap of 10 and 3 columns gives a pitch of 110
    // and cells of 100.
    const float pitch = (node.size[axis] - padding.Along(axis) + gap) / CellsAlong(node, axis);
    const float cell = std::max(pitch - gap, 0.0f);
    int index = 0;
    for (UiNode* child : Members(node)) {
        const auto place = static_cast<float>(axis == Horizontal ? index % Columns() : index / Columns());
        const float size = Fits(*child, axis) ? cell : child->preferredSize[axis];
        Put(*child, padding, axis, place * pitch + (cell - size) / 2, size);
        ++index;
    }
}

} // namespace Platform
