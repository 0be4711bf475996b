// The global initialisers: derived values, their order and the static GameApp.
#include "game/app/global_initialisers.h"

#include <gtest/gtest.h>

#include "game/app/game_app.h"
#include "game/app/game_main.h"
#include "game/app/initialiser_constants.h"

namespace game {
namespace {

TEST(GlobalInitialisersTest, DeriveTheModulesGlobals) {
    RunGlobalInitialisers();
    // Slot colours stand D, A, C, B.
    EXPECT_EQ(kPlayerColours[0], kSlotColourD);
    EXPECT_EQ(kPlayerColours[1], kSlotColourA);
    EXPECT_EQ(kPlayerColours[2], kSlotColourC);
    EXPECT_EQ(kPlayerColours[3], kSlotColourB);
    // Steps 4 and 5 read the offset that step 3 made.
    const float offset = 1.0f - kFalloffStart;
    EXPECT_EQ(kFalloffOffset, offset);
    EXPECT_EQ(kFalloffFadeSlope, kFalloffFadeNumerator / ((offset + kFalloffFadeStart) *
                                                          (kFalloffEnd - kFalloffFadeStart)));
    EXPECT_EQ(kFalloffFadeGain, 1.0f / (kFalloffFadeStart + offset));
    EXPECT_NE(kFalloffFadeGain, 1.0f / kFalloffFadeStart);
    const Transform identity{kZeroVector, kIdentityRotation, kUnitScale};
    for (const Transform* t : {&kSoundIdentityTransform, &kDisplayIdentityTransform,
                               &kEffectIdentityTransformA, &kEffectIdentityTransformB}) {
        EXPECT_EQ(*t, identity);
    }
    EXPECT_EQ(kScreenConvertAxisDevMenu.z, -kConvertAxisSourceDevMenu.z);
    EXPECT_EQ(kProximityRadiusSq, kProximityRadius * kProximityRadius);
    EXPECT_EQ(kMenuPhasePeriod, kMenuPhaseBase * kMenuPhaseScale);
    EXPECT_EQ(kFallbackPoint, kOriginPoint);
    for (const PadRecord& pad : savedStepPads) {
        EXPECT_EQ(pad.buttons, 0u);
        EXPECT_EQ(pad.rightAngle, 0.0f);
    }

    GameApp* app = TheGameApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->useFixedFrameTime, 1);
    EXPECT_EQ(app->currentMode, nullptr);
    RunExitRoutines();
    EXPECT_EQ(TheGameApp(), nullptr);
}

}  // namespace
}  // namespace game
