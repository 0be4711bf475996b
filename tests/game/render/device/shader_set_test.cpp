// Shader sets, the transform upload and the matrix setters that end in it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "device_layer_fixture.h"

namespace game::testing {
namespace {

class ShaderSetTest : public DeviceLayerTest {
protected:
    void SetUp() override {
        DeviceLayerTest::SetUp();
        ASSERT_TRUE(layer_->LoadBuiltInShaders());
        layer_->SetFrameCopyTexture(40);
    }
    d3d::D3DShader* Pixel(int32_t p) {
        return pixelShaders_.FindShader(layer_->builtInShaderId(p));
    }
    d3d::D3DShader* Vertex(int32_t v) {
        return vertexShaders_.FindShader(layer_->builtInShaderId(kBuiltInPixelShaders + v));
    }
    // Register r of the upload.
    float Uploaded(uint32_t r, uint32_t c) { return state().constants.Get(r)[c]; }
};

TEST_F(ShaderSetTest, EachSetBindsItsPairSlotsAndFrameCopy) {
    struct Case {
        int32_t set;
        int32_t active;
        int32_t pixel;
        int32_t vertex;
        int32_t stage;
    };
    const Case cases[] = {{0, 0, 0, 0, -1}, {1, 1, 0, 1, -1}, {2, 2, 0, 2, -1}, {3, 1, 0, 3, -1},
                          {4, 0, 1, 4, 0},  {5, 1, 2, 5, 1},  {6, 2, 3, 6, 2},  {7, 1, 2, 7, 1}};
    for (const Case& c : cases) {
        layer_->ReleaseBoundResources();
        layer_->RebindShaderSet(c.set);
        EXPECT_EQ(layer_->activeInputSlots(), c.active) << "set " << c.set;
        EXPECT_EQ(state().pixel_shader, Pixel(c.pixel)) << "set " << c.set;
        EXPECT_EQ(state().vertex_shader, Vertex(c.vertex)) << "set " << c.set;
        for (int32_t stage = 0; stage < kTextureStages; ++stage) {
            EXPECT_EQ(layer_->textureId(stage), stage == c.stage ? 40 : kNoId)
                << "set " << c.set << " stage " << stage;
        }
        EXPECT_EQ(layer_->shaderSet(), c.set);
    }
}

TEST_F(ShaderSetTest, SetTwoKeepsSlotOneAndBadSetsChangeNothing) {
    const InputSlot scene{1, 6, {9, 9, 9, 9}};
    layer_->SetInputSlotCount(2);
    layer_->SetInputSlot(1, scene);
    layer_->SetShaderSet(2);
    EXPECT_EQ(layer_->inputSlot(1).kind, 6);
    EXPECT_EQ(layer_->inputSlot(1).value.x, 9.0f);
    EXPECT_EQ(layer_->inputSlot(0).value.x, kShaderSetSlotValue.x);
    EXPECT_EQ(layer_->transformInputSlots(), 1);

    layer_->SetShaderSet(6);
    EXPECT_EQ(layer_->inputSlot(1).kind, kInputSlotKindPlain);
    EXPECT_EQ(layer_->transformInputSlots(), 0);

    d3d::D3DShader* vertex = state().vertex_shader;
    for (int32_t bad : {8, -1}) {
        layer_->BindShaderSet(bad);
        EXPECT_EQ(state().vertex_shader, vertex);
        EXPECT_EQ(layer_->activeInputSlots(), 2);
    }
}

TEST_F(ShaderSetTest, SetShaderSetSkipsAnUnchangedNumberRebindDoesNot) {
    layer_->SetShaderSet(1);
    d3d::D3DDevice_SetPixelShader(device_, nullptr);  // behind the layer's back
    layer_->SetShaderSet(1);
    EXPECT_EQ(state().pixel_shader, nullptr);
    layer_->ReleaseBoundResources();
    layer_->RebindShaderSet(1);
    EXPECT_EQ(state().pixel_shader, Pixel(0));
}

Matrix4 Sample() { return Matrix4{{2, 0.5f, 0, 0, 0.25f, 3, 0, 0, 0, 0, 1, 0.1f, 4, 6, -2, 1}}; }

TEST_F(ShaderSetTest, UploadIsTheTransposeAtFullBlendAndHalvedAtHalf) {
    const Matrix4 m = Sample();
    layer_->SetProjection(m, 1, 1.0f, 100.0f);
    for (uint32_t r = 0; r < 4; ++r) {
        for (uint32_t c = 0; c < 4; ++c)
            EXPECT_EQ(Uploaded(r, c), m.at(static_cast<int>(c), static_cast<int>(r)));
    }
    layer_->SetScreenBlend(0.5f);
    layer_->SetProjection(m, 1, 1.0f, 100.0f);
    EXPECT_EQ(Uploaded(0, 0), 1.0f);   // M[0][0]
    EXPECT_EQ(Uploaded(1, 1), 1.5f);   // M[1][1]
    EXPECT_EQ(Uploaded(0, 3), 2.0f);   // M[3][0]
    EXPECT_EQ(Uploaded(1, 3), 3.0f);   // M[3][1]
    EXPECT_EQ(Uploaded(0, 1), 0.25f);  // untouched
    EXPECT_EQ(Uploaded(2, 3), -2.0f);

    // Both uploads agree for the same state.
    const float before = Uploaded(1, 0);
    layer_->UploadTransform(layer_->worldView());
    EXPECT_EQ(Uploaded(1, 0), before);
    EXPECT_EQ(layer_->nearPlane(), 1.0f);
    EXPECT_EQ(layer_->farPlane(), 100.0f);
}

TEST_F(ShaderSetTest, ViewProjectionKeepsInverseAndWorldView) {
    Matrix4 world = Matrix4::Identity();
    world.at(3, 0) = 3.0f;
    layer_->SetWorldMatrix(world);
    const Matrix4 view{{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 5, 6, 7, 1}};
    layer_->SetViewProjection(view);
    Matrix4 expected;
    MatrixMultiply(expected, view, world);
    EXPECT_EQ(layer_->worldView(), expected);
    EXPECT_FLOAT_EQ(layer_->inverseView().at(3, 0), -2.5f);
    EXPECT_EQ(Uploaded(0, 3), expected.at(3, 0));

    // The renderer's own view as argument still recomputes.
    layer_->SetWorldMatrix(Matrix4::Identity());
    layer_->SetViewProjection(layer_->view());
    EXPECT_EQ(layer_->worldView(), view);
}

TEST_F(ShaderSetTest, NonFiniteTransformNeverReachesTheDevice) {
    layer_->SetProjection(Sample(), 1, 1.0f, 100.0f);
    Matrix4 bad = Matrix4::Identity();
    bad.at(2, 2) = std::numeric_limits<float>::quiet_NaN();
    layer_->SetWorldMatrix(bad);
    EXPECT_EQ(Uploaded(0, 0), 2.0f);
    Matrix4 huge = Matrix4::Identity();
    huge.at(0, 0) = std::numeric_limits<float>::max();
    layer_->SetWorldMatrix(Matrix4::Identity());
    layer_->SetProjection(huge, 1, 1.0f, 100.0f);
    layer_->SetWorldMatrix(huge);  // the product overflows
    EXPECT_TRUE(std::isfinite(Uploaded(0, 0)));

    // A singular view leaves a non-finite inverse; the upload is unaffected.
    layer_->SetProjection(Matrix4::Identity(), 1, 1.0f, 100.0f);
    Matrix4 singular{};
    singular.at(3, 3) = 1.0f;
    layer_->SetViewProjection(singular);
    EXPECT_FALSE(IsFinite(layer_->inverseView()));
    EXPECT_EQ(Uploaded(0, 0), 0.0f);
}

}  // namespace
}  // namespace game::testing
