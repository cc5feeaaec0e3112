/*
 * Compares the engine's own avoidance sampler with Detour's on thousands of random cases and asks
 * for the same velocity to the last bit. CaseMaker draws a case, DetourSample and OwnSample feed
 * it to the two samplers in the same order, and the results are compared. A further run without
 * obstacles shows whether the neighbours mattered. Even numbers of divisions are left out of the
 * random cases and have a test of their own.
 */
#include "Engine/Navigation/detail/AvoidanceSampler.h"

#include <random>

#include <DetourObstacleAvoidance.h>
#include <gtest/gtest.h>

#include "Engine/Core/SameBits.h"

using Engine::SameBits;
using Engine::Navigation::AvoidanceSampler;

namespace {

// The capacity given to both samplers. The cases hold up to 9 circles and 9 segments, one more
// than fits, so both must treat a surplus alike.
constexpr int MaxCircles = 8;
constexpr int MaxSegments = 8;

/// One agent's avoidance call: the agent, the agents and walls around it, and the settings.
struct Case {
    glm::vec3 position, velocity, desired;
    float radius, most;
    struct Circle {
        glm::vec3 position, velocity, desired;
        float radius;
    };
    std::vector<Circle> circles;
    std::vector<std::pair<glm::vec3, glm::vec3>> segments;
    dtObstacleAvoidanceParams params;
};

// Every value comes from one seeded generator, so adding, removing or reordering a draw changes
// all that follows it, and the later cases too.
class CaseMaker {
public:
    explicit CaseMaker(unsigned seed) : _random(seed) {}

    Case Make() {
        Case c;
        c.position = {Real(-40, 40), Real(-0.2f, 0.2f), Real(-40, 40)};
        c.radius = Real(0.2f, 1.3f);
        // One agent in ten may not move at all, which makes its top speed and its velocity zero.
        c.most = Pick(10) ? 0.0f : Real(0.5f, 4.0f);
        c.velocity = Velocity(c.most);
        // Standing agents get a token desired velocity; some walk on at the one they have.
        c.desired = Pick(4) ? 1e-3f * Direction() : Pick(4) ? c.velocity : Velocity(c.most);
        const int circles = Count(MaxCircles + 2);
        for (int i = 0; i < circles; ++i) {
            // Mostly near, some overlapping the agent, a few on its very spot.
            const float distance = Pick(20) ? 0.0f : Real(0.1f, 6.0f);
            const glm::vec3 at = c.position + distance * Direction() + glm::vec3{0, Real(-0.3f, 0.3f), 0};
            const float speed = Pick(3) ? 0.0f : Real(0.2f, 3.5f);
            c.circles.push_back(
                {at, Velocity(speed), Pick(3) ? glm::vec3{0.0f} : Velocity(speed), Real(0.2f, 1.3f)});
        }
        const int segments = Count(MaxSegments + 2);
        for (int i = 0; i < segments; ++i) {
            // Some pass within a centimetre of the agent: it touches them.
            const glm::vec3 through =
                c.position + (Pick(4) ? Real(0, 0.009f) : Real(0.02f, 5.0f)) * Direction();
            const glm::vec3 along = Real(0.3f, 4.0f) * Direction();
            const float t = Real(0, 1);
            // The wall has the length of along and passes through the chosen point, split there by
            // t: with a length of 4 and t = 0.25, 1 lies before the point and 3 after it.
            c.segments.emplace_back(through - t * along, through + (1 - t) * along);
        }
        c.params = {0.5f, 2.0f, 0.75f, 0.75f, 2.5f, 2.5f, 33, 5, 2, 2};
        // True two times in three, so a third of the cases keep the fixed settings above and the
        // rest draw their own.
        if (!Pick(3)) {
            const unsigned char oddDivisions[] = {1, 3, 5, 7, 9, 13};
            c.params = {Real(0, 1),
                        Real(0, 3),
                        Real(0, 2),
                        Real(0, 2),
                        Real(0.5f, 4),
                        Real(0.5f, 4),
                        33,
                        oddDivisions[Count(6)],
                        static_cast<unsigned char>(1 + Count(4)),
                        static_cast<unsigned char>(1 + Count(4))};
        }
        return c;
    }

private:
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    int Count(int below) { return std::uniform_int_distribution<int>(0, below - 1)(_random); }
    // True once in oneIn draws on average.
    bool Pick(int oneIn) { return Count(oneIn) == 0; }
    // A unit vector in the horizontal plane.
    glm::vec3 Direction() {
        const float angle = Real(0, 6.2831853f);
        return {std::cos(angle), 0, std::sin(angle)};
    }
    glm::vec3 Velocity(float most) { return Real(0, most) * Direction(); }

    std::mt19937 _random;
};

glm::vec3 DetourSample(dtObstacleAvoidanceQuery& query, const Case& c) {
    // The query is used again for every case, so the obstacles of the last one must go first.
    query.reset();
    for (const Case::Circle& circle : c.circles)
        query.addCircle(&circle.position.x, circle.radius, &circle.velocity.x, &circle.desired.x);
    for (const auto& [p, q] : c.segments) query.addSegment(&p.x, &q.x);
    glm::vec3 picked{0.0f};
    query.sampleVelocityAdaptive(&c.position.x, c.radius, c.most, &c.velocity.x, &c.desired.x, &picked.x,
                                 &c.params);
    return picked;
}

// Without obstacles the choice rests on the velocities and weights alone, which gives the caller
// something to compare with.
glm::vec3 OwnSample(AvoidanceSampler& sampler, const Case& c, bool withObstacles = true) {
    sampler.Reset();
    if (withObstacles) {
        for (const Case::Circle& circle : c.circles)
            sampler.AddCircle(circle.position, circle.radius, circle.velocity, circle.desired);
        for (const auto& [p, q] : c.segments) sampler.AddSegment(p, q);
    }
    return sampler.Sample(c.position, c.radius, c.most, c.velocity, c.desired, c.params);
}

TEST(AvoidanceSamplerTest, PicksDetoursVelocityToTheBit) {
    dtObstacleAvoidanceQuery* query = dtAllocObstacleAvoidanceQuery();
    ASSERT_TRUE(query && query->init(MaxCircles, MaxSegments));
    AvoidanceSampler sampler(MaxCircles, MaxSegments);
    CaseMaker maker(20261224);
    int steered = 0;
    constexpr int Cases = 20000;
    for (int i = 0; i < Cases; ++i) {
        const Case c = maker.Make();
        const glm::vec3 expected = DetourSample(*query, c);
        const glm::vec3 got = OwnSample(sampler, c);
        // Compares bits and not values, so a zero of the other sign counts as a difference.
        ASSERT_TRUE(SameBits(got, expected))
            << "case " << i << ": (" << got.x << ", " << got.y << ", " << got.z << ") against Detour's ("
            << expected.x << ", " << expected.y << ", " << expected.z << ")";
        if (!SameBits(got, OwnSample(sampler, c, false))) ++steered;
    }
    dtFreeObstacleAvoidanceQuery(query);
    // The cases are ones where the agents and walls change the choice, not only the weights.
    EXPECT_GT(steered, Cases / 3);
}

TEST(AvoidanceSamplerTest, AnEvenNumberOfDivisionsSamplesStraightBack) {
    // Four divisions: ahead, either side and straight back. Keeping the current velocity, which is
    // straight back, weighs the most.
    AvoidanceSampler sampler(MaxCircles, MaxSegments);
    // Straight back lies 4 away from the desired velocity, but that counts with a weight of only
    // 0.1. Straight ahead lies 4 away from the current one, which counts with 2.0. A sampler that
    // skipped the backward direction could not return -2.
    const dtObstacleAvoidanceParams params{0.0f, 0.1f, 2.0f, 0.75f, 2.5f, 2.5f, 33, 4, 1, 1};
    const glm::vec3 picked = sampler.Sample({0, 0, 0}, 0.5f, 2.0f, {-2, 0, 0}, {2, 0, 0}, params);
    EXPECT_NEAR(picked.x, -2.0f, 1e-5f);
    EXPECT_NEAR(picked.z, 0.0f, 1e-5f);
}

}  // namespace
