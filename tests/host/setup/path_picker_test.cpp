// The desktop chooser: which one runs, with exactly which arguments (no shell
// in between), and how its answer is read.
#include "host/setup/path_picker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "tests/support/temp_folder.h"

namespace wobblecrest {
namespace {

class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvironmentVariable() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    void Set(const std::string& value) { ::setenv(name_, value.c_str(), 1); }
    void Unset() { ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class PathPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_.Set(bin_.path().string());
        display_.Set(":99");
        wayland_.Unset();
        desktop_.Unset();
    }

    // A stand-in chooser that records its arguments, prints `answer` and exits
    // with `code`.
    void FakeChooser(const std::string& program, const std::string& answer, int code = 0) {
        const std::filesystem::path script = bin_ / program;
        std::ofstream(script) << "#!/bin/sh\n"
                              << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << (bin_ / (program + ".args")).string() << "'\n"
                              << "printf '%s\\n' '" << answer << "'\n"
                              << "exit " << code << "\n";
        ::chmod(script.c_str(), 0755);
    }
    std::vector<std::string> ArgsOf(const std::string& program) {
        std::ifstream in(bin_ / (program + ".args"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    test_support::TempFolder bin_;
    test_support::TempFolder files_;
    EnvironmentVariable path_{"PATH"};
    EnvironmentVariable display_{"DISPLAY"};
    EnvironmentVariable wayland_{"WAYLAND_DISPLAY"};
    EnvironmentVariable desktop_{"XDG_CURRENT_DESKTOP"};
};

TEST_F(PathPickerTest, ChoosersGetAFixedArgumentList) {
    struct Case {
        std::vector<std::string> programs;  // on PATH
        const char* desktop;
        bool folder;
        std::string used;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {{"zenity"},
         nullptr,
         false,
         "zenity",
         {"--file-selection", "--title=Choose your Skitterby package"}},
        {{"zenity"},
         nullptr,
         true,
         "zenity",
         {"--file-selection", "--title=Choose the folder with your copy", "--directory"}},
        {{"kdialog"},
         nullptr,
         false,
         "kdialog",
         {"--title", "Choose your Skitterby package", "--getopenfilename"}},
        {{"kdialog"},
         nullptr,
         true,
         "kdialog",
         {"--title", "Choose the folder with your copy", "--getexistingdirectory"}},
        {{"zenity", "kdialog"}, "GNOME", false, "zenity", {}},
        {{"zenity", "kdialog"}, "KDE", false, "kdialog", {}},
        {{"zenity"}, "KDE", false, "zenity", {}},
    };
    const std::filesystem::path chosen = files_.Write("my package", "x");
    for (const Case& c : cases) {
        for (const char* program : {"zenity", "kdialog"}) {
            std::filesystem::remove(bin_ / program);
            std::filesystem::remove(bin_ / (std::string(program) + ".args"));
        }
        for (const std::string& program : c.programs) {
            FakeChooser(program, c.folder ? files_.path().string() : chosen.string());
        }
        c.desktop ? desktop_.Set(c.desktop) : desktop_.Unset();
        const std::string label = c.used + (c.folder ? " folder" : " file");
        EXPECT_TRUE(HasDesktopPicker()) << label;
        EXPECT_EQ(PickPath(c.folder), c.folder ? files_.path().string() : chosen.string()) << label;
        const std::vector<std::string> args = ArgsOf(c.used);
        EXPECT_FALSE(args.empty()) << label << " did not run";
        if (!c.args.empty()) {
            EXPECT_EQ(args, c.args) << label;
        }
    }
}

TEST_F(PathPickerTest, CancelFailureAndMissingPathsGiveNothing) {
    const std::filesystem::path file = files_.Write("pkg", "x");
    struct Case {
        std::string answer;
        int code;
        bool folder;
        const char* why;
    };
    const Case cases[] = {
        {file.string(), 1, false, "cancelled"},
        {file.string(), 5, false, "failed"},
        {(files_ / "missing").string(), 0, false, "no such file"},
        {file.string(), 0, true, "a file where a folder was asked for"},
        {"", 0, false, "empty answer"},
    };
    for (const Case& c : cases) {
        FakeChooser("zenity", c.answer, c.code);
        EXPECT_EQ(PickPath(c.folder), "") << c.why;
    }
}

TEST_F(PathPickerTest, NoChooserOrNoDisplayMeansNoDesktopPicker) {
    EXPECT_FALSE(HasDesktopPicker());
    EXPECT_EQ(PickPath(false), "");
    FakeChooser("zenity", "/");
    EXPECT_TRUE(HasDesktopPicker());
    display_.Unset();
    EXPECT_FALSE(HasDesktopPicker());
    wayland_.Set("wayland-0");
    EXPECT_TRUE(HasDesktopPicker());
    // A relative PATH entry is never searched, even when it holds a chooser.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(bin_.path());
    path_.Set(".");
    EXPECT_FALSE(HasDesktopPicker());
    std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace wobblecrest
