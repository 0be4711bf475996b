#include "runtime/ui/windowed_app.h"

#include <algorithm>

namespace kiv::ui {

WindowedApp::WindowedApp(WindowedAppContext& app_context, std::string name,
                         std::string positional_options_usage,
                         std::vector<std::string> positional_options)
    : app_context_(&app_context),
      name_(std::move(name)),
      positional_options_usage_(std::move(positional_options_usage)),
      positional_options_(std::move(positional_options)) {}

WindowedApp::~WindowedApp() = default;

void WindowedApp::SetPositionalArguments(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> parsed;
    size_t count = std::min(arguments.size(), positional_options_.size());
    for (size_t i = 0; i < count; ++i) parsed[positional_options_[i]] = arguments[i];
    parsed_positional_options_ = std::move(parsed);
}

}  // namespace kiv::ui
