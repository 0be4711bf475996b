#include "game/render/math/axis_box.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/render/math/math_constants.h"
#include "tests/game/render/math/math_test_support.h"

namespace game {
namespace {

TEST(AxisBoxTest, Extend) {
    AxisBox box{{0, 0, 0}, {4, 4, 4}};
    AxisBox::Extend(box, {{1, 1, 1}, {2, 2, 2}});
    EXPECT_EQ(box, (AxisBox{{0, 0, 0}, {4, 4, 4}}));
    AxisBox::Extend(box, {{-1, 2, 3}, {2, 5, 6}});
    EXPECT_EQ(box, (AxisBox{{-1, 0, 0}, {4, 5, 6}}));
}

TEST(AxisBoxTest, BoundingSphere) {
    Sphere sphere;
    AxisBox::GetBoundingSphere({{0, 0, 0}, {2, 4, 4}}, sphere);
    ExpectNear(sphere.centre, {1, 2, 2});
    EXPECT_FLOAT_EQ(sphere.radius, 3.0f);
    AxisBox::GetBoundingSphere({{1, 2, 3}, {1, 2, 3}}, sphere);
    ExpectNear(sphere.centre, {1, 2, 3});
    EXPECT_EQ(sphere.radius, 0.0f);
}

TEST(AxisBoxTest, ClassifyPlane) {
    const AxisBox box{{0, 0, 0}, {2, 2, 2}};
    struct Case {
        const char* name;
        Plane plane;
        float margin;
        uint32_t expected;
    } const cases[] = {
        {"wholly inside", {{1, 0, 0}, 5}, 0, kPlaneInside},
        {"crossing", {{1, 0, 0}, 1}, 0, kPlaneCrossing},
        {"touching from outside", {{1, 0, 0}, 0}, 0, kPlaneOutside},
        {"negative normal picks the maximum as near", {{-1, 0, 0}, -2}, 0, kPlaneOutside},
        {"negative normal, crossing", {{-1, 0, 0}, -1}, 0, kPlaneCrossing},
        {"just inside but within the margin", {{1, 0, 0}, 0.1f}, 0.5f, kPlaneOutside},
        {"far corner within the margin", {{1, 0, 0}, 1.8f}, 0.5f, kPlaneInside},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(AxisBox::ClassifyPlane(box, test.plane, test.margin), test.expected);
    }
}

}  // namespace
}  // namespace game
