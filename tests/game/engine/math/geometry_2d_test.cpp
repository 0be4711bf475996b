// The shared 2-D tests' edge cases, one table: each case runs one call and
// compares its answer (and, where it matters, the out point) with the expected.
#include "game/engine/math/geometry_2d.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace game {
namespace {

const Vec2 kSquare[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const Vec2 kOpenPath[] = {{0, 0}, {2, 0}, {2, 2}};
const Vec2 kBoxMin{0, 0};
const Vec2 kBoxMax{4, 4};

bool CrossesWithOut(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 preset, bool expectCross, Vec2 expectOut) {
    Vec2 out = preset;
    const bool crosses = SegmentsCross2D(a, b, c, d, &out);
    return crosses == expectCross && std::abs(out.x - expectOut.x) < 1e-6f &&
           std::abs(out.y - expectOut.y) < 1e-6f;
}

struct GeometryCase {
    const char* name;
    std::function<bool()> call;
    bool expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class Geometry2DTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry2DTest, Case) { EXPECT_EQ(GetParam().call(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Geometry2DTest,
    ::testing::Values(
        GeometryCase{"PolygonOfNoPointsGivesStartTrue",
                     [] {
                         return PointInPolygon2D(kSquare, 0, {1, 1}, true);
                     },
                     true},
        GeometryCase{"PolygonOfNoPointsGivesStartFalse",
                     [] {
                         return PointInPolygon2D(kSquare, 0, {1, 1}, false);
                     },
                     false},
        GeometryCase{"SquareCentreInside",
                     [] {
                         return PointInPolygon2D(kSquare, 4, {1, 1}, false);
                     },
                     true},
        GeometryCase{"ShiftedRightOutside",
                     [] {
                         return PointInPolygon2D(kSquare, 4, {3, 1}, false);
                     },
                     false},
        GeometryCase{"ShiftedLeftOutside",
                     [] {
                         return PointInPolygon2D(kSquare, 4, {-1, 1}, false);
                     },
                     false},
        GeometryCase{"BoxHoldsPointWithinEpsilon",
                     [] {
                         return PointInBox2D(kBoxMin, kBoxMax, {4.00005f, 2});
                     },
                     true},
        GeometryCase{"BoxRefusesPointBeyondEpsilon",
                     [] {
                         return PointInBox2D(kBoxMin, kBoxMax, {4.01f, 2});
                     },
                     false},
        GeometryCase{"SharedEndPointDoesNotCross",
                     [] {
                         return SegmentsCross2D({0, 0}, {1, 1}, {1, 1}, {2, 0}, nullptr);
                     },
                     false},
        GeometryCase{
            "XCrossesAtItsCentre",
            [] {
                return CrossesWithOut({0, 0}, {2, 2}, {0, 2}, {2, 0}, {9, 9}, true, {1, 1});
            },
            true},
        GeometryCase{
            "ParallelLeavesOutUntouched",
            [] {
                return CrossesWithOut({0, 0}, {1, 0}, {0, 1}, {1, 1}, {7, 7}, false, {7, 7});
            },
            true},
        GeometryCase{"CollinearOverlapDoesNotCross",
                     [] {
                         return SegmentsCross2D({0, 0}, {2, 0}, {1, 0}, {3, 0}, nullptr);
                     },
                     false},
        GeometryCase{
            "ShortOfEachOtherWritesTheLinesCrossing",
            [] {
                return CrossesWithOut({0, 0}, {1, 1}, {3, 0}, {2, 1}, {9, 9}, false, {1.5f, 1.5f});
            },
            true},
        GeometryCase{"OpenTwoPointsTestsOneEdge",
                     [] {
                         return PolygonCrossesSegment2D(kOpenPath, 2, {1, -1}, {1, 1}, false, 0);
                     },
                     true},
        GeometryCase{
            "OpenPathSkipsTheClosingEdge",
            [] {
                return PolygonCrossesSegment2D(kOpenPath, 3, {0.2f, 1}, {1, 0.2f}, false, 0);
            },
            false},
        GeometryCase{
            "ClosedPathTestsTheClosingEdge",
            [] {
                return PolygonCrossesSegment2D(kOpenPath, 3, {0.2f, 1}, {1, 0.2f}, true, 0);
            },
            true},
        GeometryCase{"FacingKeepsEdgesOnItsSide",
                     [] {
                         return PolygonCrossesSegment2D(kOpenPath, 2, {1, -1}, {1, 1}, false, 1);
                     },
                     true},
        GeometryCase{"FacingSkipsEdgesOnTheOtherSide",
                     [] {
                         return PolygonCrossesSegment2D(kOpenPath, 2, {1, -1}, {1, 1}, false, -1);
                     },
                     false},
        GeometryCase{"PolylineOfNoPointsCrossesNothing",
                     [] {
                         return PolygonCrossesSegment2D(kOpenPath, 0, {1, -1}, {1, 1}, true, 0);
                     },
                     false},
        GeometryCase{"SegmentInsideBoxTouchesIt",
                     [] {
                         return SegmentTouchesBox2D(kBoxMin, kBoxMax, {1, 1}, {2, 2});
                     },
                     true},
        GeometryCase{"SegmentThroughBoxTouchesIt",
                     [] {
                         return SegmentTouchesBox2D(kBoxMin, kBoxMax, {-1, 2}, {5, 2});
                     },
                     true},
        GeometryCase{"SegmentBesideBoxDoesNot",
                     [] {
                         return SegmentTouchesBox2D(kBoxMin, kBoxMax, {5, 5}, {6, 7});
                     },
                     false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
