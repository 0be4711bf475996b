#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/cvar/cvar.h"
#include "tests/runtime/cvar/test_flags.h"

// A macro flag at global scope, as other libraries define theirs.
KIV_DEFINE_uint32(registry_test_macro_flag, 12, "Help text", "Macro");

namespace kiv::cvar {
namespace {

FlagEntry MakeEntry(std::string name) {
    FlagEntry entry;
    entry.name = std::move(name);
    entry.type = FlagType::kString;
    entry.set = [](std::string_view) { return true; };
    entry.get = [] { return std::string("v"); };
    return entry;
}

TEST(Registry, RefusesUnusableEntries) {
    testing::TestFlags flags;  // holds "t_int"
    struct Case {
        const char* what;
        FlagEntry entry;
    };
    FlagEntry no_set = MakeEntry("x_no_set");
    no_set.set = nullptr;
    FlagEntry no_get = MakeEntry("x_no_get");
    no_get.get = nullptr;
    std::vector<Case> cases = {
        {"empty name", MakeEntry("")},     {"duplicate", MakeEntry("t_int")},
        {"without set", no_set},           {"without get", no_get},
        {"name with =", MakeEntry("a=b")}, {"name with blank", MakeEntry("a b")},
    };
    for (Case& c : cases) {
        EXPECT_FALSE(RegisterFlag(std::move(c.entry)).has_value()) << c.what;
    }
    EXPECT_EQ(GetFlagText("t_int"), "7");  // the duplicate did not replace it
}

TEST(Registry, RegisterUnregisterAndLifecycle) {
    std::optional<FlagRegistrar> registrar = RegisterFlag(MakeEntry("x_plugin"));
    ASSERT_TRUE(registrar.has_value());
    EXPECT_EQ(registrar->name(), "x_plugin");
    registrar->lifecycle(kLifecycleStartup);
    std::vector<FlagInfo> list = ListFlags();
    auto it = std::find_if(list.begin(), list.end(),
                           [](const FlagInfo& info) { return info.name == "x_plugin"; });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(it->lifecycle, kLifecycleStartup);
    EXPECT_EQ(it->source, kSourceUnset);

    EXPECT_TRUE(UnregisterFlag("x_plugin"));
    EXPECT_FALSE(UnregisterFlag("x_plugin"));
    EXPECT_EQ(GetFlagText("x_plugin"), std::nullopt);
    EXPECT_EQ(GetFlagSource("x_plugin"), kSourceUnset);
    EXPECT_TRUE(RegisterFlag(MakeEntry("x_plugin")).has_value());  // the name is free again
    EXPECT_TRUE(UnregisterFlag("x_plugin"));
}

TEST(Registry, MacroFlagRegistersWithItsDefault) {
    std::vector<FlagInfo> list = ListFlags();
    auto it = std::find_if(list.begin(), list.end(), [](const FlagInfo& info) {
        return info.name == "registry_test_macro_flag";
    });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(it->type, FlagType::kUint32);
    EXPECT_EQ(it->category, "Macro");
    EXPECT_EQ(it->help, "Help text");
    EXPECT_EQ(it->default_value, "12");
    EXPECT_TRUE(SetFlagByName("registry_test_macro_flag", "13"));
    EXPECT_EQ(FLAGS_registry_test_macro_flag, 13u);
}

TEST(ChangeCallbacks, RunOnTheSettingThreadForEverySuccessfulSet) {
    testing::TestFlags flags;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::thread::id>> calls;
    std::vector<std::string> entry_calls;
    uint64_t id =
        RegisterChangeCallback("t_int", [&](std::string_view name, std::string_view value) {
            // Reading the registry here would deadlock if callbacks ran under its lock.
            EXPECT_EQ(GetFlagText(name), std::string(value));
            std::lock_guard lock(mutex);
            calls.emplace_back(std::string(value), std::this_thread::get_id());
        });
    ASSERT_NE(id, 0u);
    uint64_t other = RegisterChangeCallback("t_str", [&](std::string_view, std::string_view) {
        ADD_FAILURE() << "callback of another flag ran";
    });

    std::thread::id setter;
    std::thread thread([&] {
        setter = std::this_thread::get_id();
        SetFlagByName("t_int", "5");
        SetFlagByName("t_int", "5");    // unchanged value still counts
        SetFlagByName("t_int", "bad");  // malformed: no callback
    });
    thread.join();
    const char* argv[] = {"program", "--t_int=6"};
    ParseCommandLine(2, argv);  // outranked by the program: no callback

    UnregisterChangeCallback(id);
    SetFlagByName("t_int", "8");
    UnregisterChangeCallback(other);

    ASSERT_EQ(calls.size(), 2u);
    for (const auto& [value, thread_id] : calls) {
        EXPECT_EQ(value, "5");
        EXPECT_EQ(thread_id, setter);
    }
}

// `changed` receives the value as get returns it, not the text handed to set.
TEST(ChangeCallbacks, EntryChangedGetsTheStoredText) {
    std::vector<std::string> seen;
    FlagEntry entry = MakeEntry("x_changed");
    entry.changed = [&](std::string_view text) { seen.emplace_back(text); };
    ASSERT_TRUE(RegisterFlag(std::move(entry)).has_value());
    SetFlagByName("x_changed", "anything");
    UnregisterFlag("x_changed");
    EXPECT_THAT(seen, ::testing::ElementsAre("v"));
}

TEST(ChangeCallbacks, ConcurrentSettersAndRegistrations) {
    testing::TestFlags flags;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                uint64_t id = RegisterChangeCallback(
                    "t_int", [&](std::string_view, std::string_view) { ++calls; });
                SetFlagByName("t_int", std::to_string(t * 1000 + i));
                UnregisterChangeCallback(id);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Each set sees at least its own thread's callback.
    EXPECT_GE(calls.load(), 800);
    EXPECT_EQ(GetFlagSource("t_int"), kSourceProgram);
}

}  // namespace
}  // namespace kiv::cvar
