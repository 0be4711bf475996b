#include "game/engine/data/variant.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "tests/game/engine/files/game_memory.h"

namespace game {

namespace {

Variant Make(void (*set)(Variant&)) {
    Variant v;
    set(v);
    return v;
}

struct ConversionCase {
    const char* what;
    Variant value;
    int32_t as_int;    // default 111
    uint32_t as_uint;  // default 222
    float as_float;    // default 3.5
    uint8_t as_bool;   // default 7
};

TEST(VariantTest, ConvertsByTheTagsRules) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    Variant big_tag;  // a tag no document makes
    const ConversionCase cases[] = {
        {"empty", Variant(), 111, 222, 3.5f, 7},
        {"text", Make([](Variant& v) { v.SetString("12"); }), 111, 222, 3.5f, 7},
        {"bool 2", Make([](Variant& v) { v.SetBool(2); }), 111, 222, 3.5f, 2},
        {"u8 200", Make([](Variant& v) { v.SetUInt8(200); }), 200, 200, 200.0f, 1},
        {"u16 256", Make([](Variant& v) { v.SetUInt16(256); }), 256, 256, 256.0f, 1},
        {"u32 max", Make([](Variant& v) { v.SetUInt32(4294967295u); }), -1, 4294967295u,
         4294967296.0f, 1},
        {"u32 0", Make([](Variant& v) { v.SetUInt32(0); }), 0, 0, 0.0f, 0},
        {"s32 -1", Make([](Variant& v) { v.SetInt32(-1); }), -1, 4294967295u, -1.0f, 1},
        {"float 2.5", Make([](Variant& v) { v.SetFloat(2.5f); }), 3, 3, 2.5f, 7},
        {"float -2.5", Make([](Variant& v) { v.SetFloat(-2.5f); }), -3, 0, -2.5f, 7},
        {"float 0.5", Make([](Variant& v) { v.SetFloat(0.5f); }), 1, 1, 0.5f, 7},
        {"float -0.5", Make([](Variant& v) { v.SetFloat(-0.5f); }), -1, 0, -0.5f, 7},
        {"float 1.49", Make([](Variant& v) { v.SetFloat(1.49f); }), 1, 1, 1.49f, 7},
        {"float -1.5", Make([](Variant& v) { v.SetFloat(-1.5f); }), -2, 0, -1.5f, 7},
        {"float -0.4", Make([](Variant& v) { v.SetFloat(-0.4f); }), 0, 0, -0.4f, 7},
        {"float 3e9", Make([](Variant& v) { v.SetFloat(3.0e9f); }), INT32_MAX, 3000000000u, 3.0e9f,
         7},
        {"float -3e9", Make([](Variant& v) { v.SetFloat(-3.0e9f); }), INT32_MIN, 0, -3.0e9f, 7},
        {"float 2^32 wraps", Make([](Variant& v) { v.SetFloat(4294967296.0f); }), INT32_MAX, 0,
         4294967296.0f, 7},
        {"float above 2^63", Make([](Variant& v) { v.SetFloat(1.0e19f); }), INT32_MAX, 4294967295u,
         1.0e19f, 7},
        // The sum is held in single precision: 0.49999997 + 0.5 rounds to 1.
        {"largest float below one half", Make([](Variant& v) { v.SetFloat(0.49999997f); }), 1, 1,
         0.49999997f, 7},
        {"the same as a double", Make([](Variant& v) { v.SetDouble(0.49999997f); }), 0, 0,
         0.49999997f, 7},
        {"double 4294967295", Make([](Variant& v) { v.SetDouble(4294967295.0); }), INT32_MAX,
         4294967295u, 4294967296.0f, 7},
        {"double -7", Make([](Variant& v) { v.SetDouble(-7.0); }), -7, 0, -7.0f, 7},
    };
    for (const ConversionCase& c : cases) {
        EXPECT_EQ(c.value.ToInt(111), c.as_int) << c.what;
        EXPECT_EQ(c.value.ToUInt(222), c.as_uint) << c.what;
        EXPECT_EQ(c.value.ToFloat(3.5f), c.as_float) << c.what;
        EXPECT_EQ(c.value.ToBool(7), c.as_bool) << c.what;
    }
    Variant nan = Make([](Variant& v) { v.SetFloat(NAN); });
    EXPECT_EQ(nan.ToInt(5), INT32_MIN);
    EXPECT_EQ(nan.ToUInt(5), 0u);
}

TEST(VariantTest, CopiesOwnTheirStrings) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    Variant* source = new Variant();
    source->SetString("shared text");
    Variant copy(*source);
    delete source;  // releases only its own string
    ASSERT_NE(copy.string(), nullptr);
    EXPECT_EQ(*copy.string(), "shared text");

    Variant assigned;
    assigned.SetFloat(1.0f);
    assigned = copy;
    EXPECT_EQ(*assigned.string(), "shared text");
    EXPECT_NE(assigned.string(), copy.string());

    Variant number;
    number.SetFloat(2.5f);
    number.Clear();
    EXPECT_EQ(number.tag(), Variant::kEmpty);
    EXPECT_EQ(number.ToInt(9), 9);
}

}  // namespace

}  // namespace game
