// A configuration file in a fresh folder of its own per test, with helpers to
// write, read back and parse it.
#pragma once

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace kiv::test {

class ConfigFileFixture : public ::testing::Test {
protected:
    // prefix names the folder under the temporary directory, before the test's name.
    explicit ConfigFileFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix_ +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "config.toml";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& text) { std::ofstream(path_) << text; }
    std::string Read() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    toml::table Parse() const { return toml::parse_file(path_.string()); }

    std::string prefix_;
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

}  // namespace kiv::test
