#include "Engine/Navigation/detail/Corridor.h"

#include <cstring>
#include <random>

#include <DetourCommon.h>
#include <DetourPathCorridor.h>
#include <gtest/gtest.h>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Navigation/detail/DetourPtr.h"
#include "Engine/Navigation/detail/MeshQueries.h"
#include "Engine/Navigation/detail/PolyOutlines.h"

using namespace Engine;
using namespace Engine::Navigation;

namespace {

constexpr int DoorId = 3;

// Four tiles of floor with a raised floor a step up, walls, pillars and a door that is switched
// on halfway through some walks (rebuilding the tiles under it).
NavSurface Hall() {
    NavSurface s;
    s.AddFloor({0, 0, 0}, {16, 12});
    s.AddFloor({4, 0.3f, 2}, {5, 5});
    s.AddWall({{-2, 1.5f, -2}, {0.3f, 3, 6}});
    s.AddWall({{2, 1.5f, -4}, {3, 3, 0.3f}});
    for (float x : {-5.0f, -3.5f, 5.5f}) s.AddWall({{x, 1.5f, 3}, {0.5f, 3, 0.5f}});
    s.AddObstacle(DoorId, {{-2, 1, 2}, {0.3f, 2, 2}}, false);
    return s;
}

std::mt19937 randomness(7);

float Random() {
    return std::uniform_real_distribution<float>(0, 1)(randomness);
}

bool SameBits3(const float* a, const float* b) {
    return std::memcmp(a, b, 3 * sizeof(float)) == 0;
}

struct Corridors {
    Corridor ours;
    dtPathCorridor detour;
    Corridors() {
        ours.init(MaxPathPolys);
        detour.init(MaxPathPolys);
    }
    void ExpectSame(const char* after) const {
        ASSERT_TRUE(SameBits3(ours.getPos(), detour.getPos())) << after;
        ASSERT_TRUE(SameBits3(ours.getTarget(), detour.getTarget())) << after;
        ASSERT_EQ(ours.getPathCount(), detour.getPathCount()) << after;
        for (int i = 0; i < ours.getPathCount(); ++i)
            ASSERT_EQ(ours.getPath()[i], detour.getPath()[i]) << after;
    }
};

class CorridorTest : public testing::Test {
protected:
    NavBuildSettings Settings() {
        NavBuildSettings settings;
        settings.tileSize = 48;
        return settings;
    }
    NavMesh mesh{Hall(), Settings()};
    NavMeshQueryPtr query{dtAllocNavMeshQuery()};
    dtQueryFilter filter = AreaFilter(NavAllAreas);
    PolyOutlines outlines;

    void SetUp() override { ASSERT_TRUE(dtStatusSucceed(query->init(&mesh.DetourMesh(), 2048))); }

    MeshPoint RandomPoint() {
        MeshPoint p;
        EXPECT_TRUE(dtStatusSucceed(query->findRandomPoint(&filter, Random, &p.ref, Ptr(p.point))));
        return p;
    }
};

// Walks with steps of all lengths towards the next corner and off to the side, into walls, over
// the step, through polygons and tiles, with the target slid now and then and the mesh changed
// under some walks: our corridor stands, turns and trims where Detour's does, to the bit.
TEST_F(CorridorTest, WalksAsDetoursCorridorDoes) {
    int insideLevel = 0, insideSloped = 0, crossing = 0, cornersSeen = 0;
    for (int walk = 0; walk < 200; ++walk) {
        if (walk % 50 == 25) {
            // The tiles under the door are rebuilt: their polygons get new references.
            mesh.SetObstacleEnabled(DoorId, walk % 100 == 25);
            outlines.Clear();
        }
        const MeshPoint start = RandomPoint();
        const MeshPoint end = RandomPoint();
        const PolyPath plan = PlanPath(*query, filter, start, end.point, {2, 2, 2});
        ASSERT_FALSE(plan.polys.empty());
        Corridors c;
        c.ours.reset(start.ref, Ptr(start.point));
        c.detour.reset(start.ref, Ptr(start.point));
        c.ours.setCorridor(Ptr(plan.end), plan.polys.data(), static_cast<int>(plan.polys.size()));
        c.detour.setCorridor(Ptr(plan.end), plan.polys.data(), static_cast<int>(plan.polys.size()));
        const bool changeMesh = walk % 4 == 1;
        for (int step = 0; step < 60; ++step) {
            // Corners as the crowd asks for them, and longer straight paths now and then.
            const int most = step % 10 == 3 ? 32 : step % 10 == 6 ? 1 : 3;
            float corners[3 * 32], detourCorners[3 * 32];
            unsigned char flags[32], detourFlags[32];
            dtPolyRef polys[32], detourPolys[32];
            const int count = c.ours.findCorners(corners, flags, polys, most, query.get(), outlines);
            ASSERT_EQ(count, c.detour.findCorners(detourCorners, detourFlags, detourPolys, most, query.get(),
                                                  &filter));
            for (int i = 0; i < count; ++i) {
                ASSERT_TRUE(SameBits3(&corners[3 * i], &detourCorners[3 * i]));
                ASSERT_EQ(flags[i], detourFlags[i]);
                ASSERT_EQ(polys[i], detourPolys[i]);
            }
            cornersSeen += count;
            // Mostly short steps, as a crowd makes them; now and then a long one, one aside, or one onto the
            // corner itself, where the agent stands on the portal it turns round.
            const float* at = c.ours.getPos();
            const float length = Random() < 0.9f ? 0.08f * Random() : 2.0f * Random();
            const float sideways = Random() < 0.8f ? 0.0f : 2 * Random() - 1;
            float to[3] = {at[0], at[1] + 0.2f * (Random() - 0.5f), at[2]};
            if (count > 0) {
                float dir[3];
                dtVsub(dir, &corners[0], at);
                const float d = std::max(1e-3f, std::hypot(dir[0], dir[2]));
                to[0] += (dir[0] - sideways * dir[2]) / d * length;
                to[2] += (dir[2] + sideways * dir[0]) / d * length;
            }
            if (count > 0 && Random() < 0.1f) std::memcpy(to, &corners[0], sizeof(to));
            if (const PolyOutlines::Outline* o = outlines.Find(mesh.DetourMesh(), c.ours.getFirstPoly()))
                (dtPointInPolygon(to, o->verts, o->count) ? (o->level ? insideLevel : insideSloped)
                                                          : crossing)++;
            ASSERT_EQ(c.ours.movePosition(to, query.get(), &filter, outlines),
                      c.detour.movePosition(to, query.get(), &filter));
            c.ExpectSame("a step");
            if (step % 15 == 7) {
                const float* target = c.ours.getTarget();
                const float slid[3] = {target[0] + Random() - 0.5f, target[1], target[2] + Random() - 0.5f};
                ASSERT_EQ(c.ours.moveTargetPosition(slid, query.get(), &filter, outlines),
                          c.detour.moveTargetPosition(slid, query.get(), &filter));
                c.ExpectSame("sliding the target");
            }
            if (changeMesh && step == 30) {
                mesh.SetObstacleEnabled(DoorId, !mesh.IsObstacleEnabled(DoorId));
                outlines.Clear();
                const MeshPoint safe = RandomPoint();
                c.ours.trimInvalidPath(safe.ref, Ptr(safe.point), query.get(), &filter);
                c.detour.trimInvalidPath(safe.ref, Ptr(safe.point), query.get(), &filter);
                c.ExpectSame("trimming");
            }
        }
    }
    // The walks went through every way a step can go.
    EXPECT_GT(insideLevel, 1000);
    EXPECT_GT(insideSloped, 20);
    EXPECT_GT(crossing, 200);
    EXPECT_GT(cornersSeen, 5000);
}

}  // namespace
