// The tree of the boxes round a gbXML room's surfaces or edges finds the items near a place, or on
// a ray's way, by looking at a few nodes a level, however far the items reach: the upright edges
// of narrow walls stand taller than their row is long.
#include "model/GbXmlBoxTree.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(GbXmlBoxTree, ALookFindsWhatItMeetsByAFewNodesALevel) {
    constexpr std::size_t kPosts = 10'000;
    constexpr std::size_t kSought = 6'789;
    // Some 12 levels of halvings, a few nodes each, and the items of a leaf.
    constexpr std::size_t kFewNodes = 100;
    struct Case {
        const char* name;
        double row; // the row's length [m]
    };
    const Case cases[] = {
        {"posts 3 m tall in a row of 2 m", 2.0},
        {"posts 3 m tall in a row of 200 m", 200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double spacing = c.row / kPosts;
        std::vector<CGbXmlBox> posts;
        for (std::size_t i = 0; i < kPosts; ++i) {
            const double x = spacing * static_cast<double>(i);
            posts.push_back({{x, 0.0, 0.0}, {x, 0.0, 3.0}});
        }
        const CGbXmlBoxTree tree(posts);
        const double x = spacing * kSought;
        const CGbXmlBox near{{x - 0.25 * spacing, -1.0, 1.0}, {x + 0.25 * spacing, 1.0, 2.0}};
        std::vector<std::size_t> found;
        CGbXmlWorkLeft work(kFewNodes);
        EXPECT_TRUE(tree.Search([&near](const CGbXmlBox& box) { return box.Overlaps(near); }, work,
                                [&found](std::size_t item) {
                                    found.push_back(item);
                                    return true;
                                }));
        EXPECT_EQ(found, std::vector<std::size_t>{kSought});
        found.clear();
        CGbXmlWorkLeft rayWork(kFewNodes);
        EXPECT_TRUE(tree.AlongRay({x, -1.0, 1.5}, {0.0, 1.0, 0.0}, rayWork, [&found](std::size_t item) {
            found.push_back(item);
            return true;
        }));
        EXPECT_EQ(found, std::vector<std::size_t>{kSought});
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
