// model/GbXmlBoxTree.h: boxes around the surfaces or edges of a gbXML room, in a tree that finds
// those a ray passes through, or those near a place, without looking at the others.
#pragma once

#include "model/GbXmlPointMath.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A box with its sides along the axes [m].
struct CGbXmlBox {
    CGbXmlPoint low{};
    CGbXmlPoint high{};

    // The box around `points`, each side moved out by `margin` [m].
    static CGbXmlBox Around(std::span<const CGbXmlPoint> points, double margin);
    bool Overlaps(const CGbXmlBox& other) const;
    // Whether the ray from `start` along `direction` passes through the box.
    bool Passes(const CGbXmlPoint& start, const CGbXmlPoint& direction) const;
};

// What one look into a room's tree may still spend: a box or an item looked at takes one. A
// room is given a number of them for all it asks of its trees (CGbXmlRoom), so that no room of
// any shape costs more than its own size allows.
class CGbXmlWorkLeft {
public:
    explicit CGbXmlWorkLeft(std::size_t steps) : left(steps) {}
    // False, and none spent, when fewer than `steps` are left; from then on Spent() holds.
    bool Spend(std::size_t steps) {
        if (spent || steps > left) {
            spent = true;
            return false;
        }
        left -= steps;
        return true;
    }
    bool Spent() const { return spent; }

private:
    std::size_t left;
    bool spent = false;
};

// A tree of the boxes of items 0 to n - 1, each node holding the box around its items, split in
// halves along the longest side of the box round its items' middles until a leaf holds a few: a look that passes a box of a node
// passes all the items below it.
class CGbXmlBoxTree {
public:
    explicit CGbXmlBoxTree(std::vector<CGbXmlBox> boxes);

    // Calls `visit` with each item whose box the ray from `start` in the direction `direction`
    // passes through, until `visit` returns false. False when `work` ran out on the way, and
    // the items were not all visited.
    template <class Visit>
    bool AlongRay(const CGbXmlPoint& start, const CGbXmlPoint& direction, CGbXmlWorkLeft& work,
                  const Visit& visit) const {
        return Search([&start, &direction](const CGbXmlBox& box) { return box.Passes(start, direction); },
                      work, visit);
    }

    // The same with each item whose box `passes` holds for, which must hold for a box wherever it
    // holds for a box inside it: a node's items are looked at only where its box passes. Each
    // node is looked at once its parent's box passes; the nodes waiting are fewer than the tree is
    // deep, which its halvings keep below kMostDepth.
    template <class Passes, class Visit>
    bool Search(const Passes& passes, CGbXmlWorkLeft& work, const Visit& visit) const {
        std::array<std::uint32_t, kMostDepth> waiting{};
        std::size_t count = nodes.empty() ? 0 : 1;
        while (count > 0) {
            const CNode& node = nodes[waiting[--count]];
            if (!work.Spend(1)) {
                return false;
            }
            if (!passes(node.box)) {
                continue;
            }
            if (!node.leaf) {
                waiting[count++] = node.b;
                waiting[count++] = node.a;
                continue;
            }
            for (std::uint32_t i = node.a; i < node.a + node.b; ++i) {
                if (!work.Spend(1)) {
                    return false;
                }
                if (passes(boxes[order[i]]) && !visit(std::size_t{order[i]})) {
                    return !work.Spent();
                }
            }
        }
        return true;
    }

private:
    struct CNode {
        CGbXmlBox box;
        bool leaf = false;
        std::uint32_t a = 0; // a leaf: its first item in `order`; else its first child
        std::uint32_t b = 0; // a leaf: how many items it holds; else its second child
    };

    std::uint32_t Build(std::uint32_t first, std::uint32_t count);

    static constexpr std::size_t kMostDepth = 80;

    std::vector<CGbXmlBox> boxes;
    std::vector<std::uint32_t> order; // the items, those of a leaf side by side
    std::vector<CNode> nodes;         // the root first
};
