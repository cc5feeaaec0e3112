#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "Engine/Core/SceneNode.h"
#include "Engine/Physics/detail/OverlapFinder.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Pairs Normalised(Pairs pairs) {
    for (auto& p : pairs)
        if (p.first > p.second) std::swap(p.first, p.second);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// The ids of the pairs found, in the finder's order.
Pairs Found(const OverlapFinder& finder) {
    Pairs out;
    for (const auto& pair : finder.Pairs()) out.emplace_back(pair.first, pair.second);
    return out;
}

// The order the finder hands pairs out in: by the lower key of the two proxies, the higher, then
// the ids, the one of the lower key first (of equal keys, the lower id).
Pairs InKeyOrder(Pairs pairs, const std::vector<OverlapProxy>& proxies) {
    for (auto& [a, b] : pairs) {
        const std::uint32_t ka = proxies[a].key, kb = proxies[b].key;
        if (kb < ka || (kb == ka && b < a)) std::swap(a, b);
    }
    auto order = [&](const std::pair<std::uint32_t, std::uint32_t>& p) {
        return std::tuple(proxies[p.first].key, proxies[p.second].key, p.first, p.second);
    };
    std::sort(pairs.begin(), pairs.end(), [&](const auto& x, const auto& y) { return order(x) < order(y); });
    return pairs;
}

Pairs EveryPairTested(const std::vector<OverlapProxy>& proxies) {
    Pairs out;
    for (std::uint32_t i = 0; i < proxies.size(); ++i)
        for (std::uint32_t j = i + 1; j < proxies.size(); ++j) {
            const auto &a = proxies[i], &b = proxies[j];
            if ((a.moving || b.moving) && (a.trigger || b.trigger) && ShapesOverlap(a.shape, b.shape))
                out.emplace_back(i, j);
        }
    return out;
}

// Volumes of every shape, size and turn, a few of them floor-sized, scattered over 60 x 60 metres.
std::vector<OverlapProxy> Scatter(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-30, 30), size(0.1f, 3), turn(0, 360), unit(0, 1);
    std::vector<OverlapProxy> proxies;
    for (int i = 0; i < 400; ++i) {
        OverlapProxy p;
        p.shape.shape = static_cast<VolumeShape>(i % 3);
        p.shape.centre = {place(random), place(random) * 0.05f, place(random)};
        p.shape.rotation = SceneNode::QuatFromEuler({turn(random), turn(random), turn(random)});
        p.shape.halfExtents = {size(random), size(random), size(random)};
        if (i % 50 == 0) p.shape.halfExtents = {25, 0.1f, 25};
        p.shape.radius = size(random) * 0.5f;
        p.shape.halfSegment = p.shape.shape == VolumeShape::Capsule ? size(random) : 0.0f;
        p.bounds = p.shape.Bounds();
        p.moving = unit(random) < 0.5f;
        p.trigger = unit(random) < 0.3f;
        p.key = static_cast<std::uint32_t>(unit(random) * 300);  // some keys shared, for the tie-break
        proxies.push_back(p);
    }
    return proxies;
}

void SetAll(OverlapFinder& finder, const std::vector<OverlapProxy>& proxies) {
    for (std::uint32_t id = 0; id < proxies.size(); ++id) finder.Set(id, proxies[id]);
}

TEST(OverlapFinderTest, FindsExactlyThePairsThatTestingEveryPairFinds) {
    for (unsigned seed : {1u, 2u, 3u}) {
        auto proxies = Scatter(seed);
        Pairs expected = EveryPairTested(proxies);
        ASSERT_GT(expected.size(), 50u) << "the scatter should make plenty of pairs";
        for (float cellSize : {0.5f, 4.0f, 100.0f}) {
            OverlapFinder finder;
            finder.SetCellSize(cellSize);
            SetAll(finder, proxies);
            finder.Find();
            Pairs found = Found(finder);
            EXPECT_EQ(found.size(), expected.size())
                << "each pair once; seed " << seed << " cell " << cellSize;
            EXPECT_EQ(Normalised(found), expected) << "seed " << seed << " cell " << cellSize;
        }
    }
}

// Proxies stay filed between finds, and those not set again keep their pairs; each round some
// move far or a step, change kind, leave or come back (none, a few or many), and the cell size
// changes once, and the pairs are still exactly the brute-force ones, in the order of their keys.
TEST(OverlapFinderTest, ProxiesKeptBetweenFindsAndChangedOneByOneGiveTheSamePairs) {
    auto proxies = Scatter(5);
    auto reshuffled = Scatter(6);
    std::vector<bool> present(proxies.size(), true);
    OverlapFinder finder;
    SetAll(finder, proxies);
    std::mt19937 random(9);
    std::uniform_int_distribution<std::uint32_t> pick(0, static_cast<std::uint32_t>(proxies.size() - 1));
    for (int round = 0; round < 30; ++round) {
        // Some rounds change more than a quarter of the proxies, which rebuilds the lasting grids.
        const int changes = round % 5 == 4 ? 0 : round % 3 == 0 ? 150 : round % 2 == 0 ? 3 : 40;
        for (int k = 0; k < changes; ++k) {
            std::uint32_t id = pick(random);
            if (k % 4 == 0) {
                finder.Clear(id);
                present[id] = false;
                continue;
            }
            if (k % 4 == 1 && present[id]) {
                proxies[id].shape.centre.x += 0.01f;  // a step, mostly within the cells it is in
                proxies[id].bounds = proxies[id].shape.Bounds();
                if (k % 8 == 1) proxies[id].moving = !proxies[id].moving;  // the same place, the other grid
            } else {
                proxies[id] = reshuffled[pick(random)];  // a new place, shape and kind
            }
            finder.Set(id, proxies[id]);
            present[id] = true;
        }
        if (round == 10) finder.SetCellSize(1.5f);
        std::vector<OverlapProxy> live;
        std::vector<std::uint32_t> ids;
        for (std::uint32_t id = 0; id < proxies.size(); ++id)
            if (present[id]) {
                live.push_back(proxies[id]);
                ids.push_back(id);
            }
        Pairs expected;
        for (auto [i, j] : EveryPairTested(live)) expected.emplace_back(ids[i], ids[j]);
        finder.Find();
        EXPECT_EQ(Found(finder), InKeyOrder(expected, proxies)) << "round " << round;
    }
}

TEST(OverlapFinderTest, AVolumeAtAnUnreadablePlaceMeetsNothingAndHarmsNothing) {
    auto proxies = Scatter(4);
    Pairs expected = EveryPairTested(proxies);
    OverlapProxy lost = proxies[1];
    lost.shape.centre = {std::numeric_limits<float>::quiet_NaN(), 0, 1e30f};
    lost.bounds = lost.shape.Bounds();
    lost.moving = lost.trigger = true;
    proxies.push_back(lost);
    OverlapFinder finder;
    finder.SetCellSize(4.0f);
    SetAll(finder, proxies);
    finder.Find();
    EXPECT_EQ(Normalised(Found(finder)), expected);
}

}  // namespace
