// Base of an application that runs on a WindowedAppContext. The program's
// entry constructs the context, creates the application, pairs the positional
// arguments, calls OnInitialize, runs the loop and finally OnDestroy.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/ui/app_context.h"

namespace kiv::ui {

class WindowedApp {
public:
    virtual ~WindowedApp();
    WindowedApp(const WindowedApp&) = delete;
    WindowedApp& operator=(const WindowedApp&) = delete;

    virtual bool OnInitialize() = 0;
    virtual void OnDestroy() {}

    WindowedAppContext& app_context() const { return *app_context_; }
    const std::string& name() const { return name_; }
    const std::string& positional_options_usage() const { return positional_options_usage_; }
    const std::vector<std::string>& positional_options() const { return positional_options_; }
    const std::map<std::string, std::string>& parsed_positional_options() const {
        return parsed_positional_options_;
    }
    // Pairs argument i with option name i; arguments beyond the declared names are dropped.
    void SetPositionalArguments(const std::vector<std::string>& arguments);

protected:
    WindowedApp(WindowedAppContext& app_context, std::string name,
                std::string positional_options_usage = {},
                std::vector<std::string> positional_options = {});

    WindowedAppContext* app_context_;
    std::string name_;
    std::string positional_options_usage_;
    std::vector<std::string> positional_options_;
    std::map<std::string, std::string> parsed_positional_options_;
};

}  // namespace kiv::ui
