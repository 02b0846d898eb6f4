// model/GbXmlBoxTree.cpp: the tree of the boxes of a room's surfaces or edges, and the looks into it.
#include "model/GbXmlBoxTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Items a leaf holds at most.
constexpr std::uint32_t kLeafItems = 4;

CGbXmlBox Joined(const CGbXmlBox& a, const CGbXmlBox& b) {
    CGbXmlBox joined;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        joined.low[axis] = std::min(a.low[axis], b.low[axis]);
        joined.high[axis] = std::max(a.high[axis], b.high[axis]);
    }
    return joined;
}

// The box of no size at the middle of `box`.
CGbXmlBox Middle(const CGbXmlBox& box) {
    const CGbXmlPoint middle = Scaled(Plus(box.low, box.high), 0.5);
    return {middle, middle};
}

std::size_t LongestSide(const CGbXmlBox& box) {
    std::size_t longest = 0;
    for (std::size_t axis = 1; axis < 3; ++axis) {
        if (box.high[axis] - box.low[axis] > box.high[longest] - box.low[longest]) {
            longest = axis;
        }
    }
    return longest;
}

} // namespace

CGbXmlBox CGbXmlBox::Around(std::span<const CGbXmlPoint> points, double margin) {
    CGbXmlBox box{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
    for (const CGbXmlPoint& point : points) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            box.low[axis] = std::min(box.low[axis], point[axis] - margin);
            box.high[axis] = std::max(box.high[axis], point[axis] + margin);
        }
    }
    return box;
}

bool CGbXmlBox::Overlaps(const CGbXmlBox& other) const {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (other.high[axis] < low[axis] || other.low[axis] > high[axis]) {
            return false;
        }
    }
    return true;
}

// The stretch of the ray between the planes of each pair of sides, where it is not parallel to
// them, has a part in common with the others beyond the start.
bool CGbXmlBox::Passes(const CGbXmlPoint& start, const CGbXmlPoint& direction) const {
    double enter = 0.0;
    double leave = std::numeric_limits<double>::infinity();
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) {
                return false;
            }
            continue;
        }
        const double a = (low[axis] - start[axis]) / direction[axis];
        const double b = (high[axis] - start[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

CGbXmlBoxTree::CGbXmlBoxTree(std::vector<CGbXmlBox> itemBoxes) : boxes(std::move(itemBoxes)) {
    order.resize(boxes.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    if (!boxes.empty()) {
        nodes.reserve(2 * boxes.size());
        Build(0, static_cast<std::uint32_t>(boxes.size()));
    }
}

// Splits at the middle item along the longest side of the box round the middles of the node's
// items, so that the tree is as deep as the halvings of its items, whatever their places, and
// items that stand side by side are parted however far each reaches the other way (walls of equal
// height side by side are parted along the row, not up it).
std::uint32_t CGbXmlBoxTree::Build(std::uint32_t first, std::uint32_t count) {
    const auto index = static_cast<std::uint32_t>(nodes.size());
    nodes.emplace_back();
    CGbXmlBox box = boxes[order[first]];
    CGbXmlBox middles = Middle(box);
    for (std::uint32_t i = first + 1; i < first + count; ++i) {
        box = Joined(box, boxes[order[i]]);
        middles = Joined(middles, Middle(boxes[order[i]]));
    }
    nodes[index].box = box;
    if (count <= kLeafItems) {
        nodes[index].leaf = true;
        nodes[index].a = first;
        nodes[index].b = count;
        return index;
    }
    const std::size_t axis = LongestSide(middles);
    const auto begin = order.begin() + first;
    const std::uint32_t half = count / 2;
    std::nth_element(begin, begin + half, begin + count, [this, axis](std::uint32_t a, std::uint32_t b) {
        return boxes[a].low[axis] + boxes[a].high[axis] < boxes[b].low[axis] + boxes[b].high[axis];
    });
    const std::uint32_t left = Build(first, half);
    const std::uint32_t right = Build(first + half, count - half);
    nodes[index].a = left;
    nodes[index].b = right;
    return index;
}
