// A test sink that keeps every record's level, logger name and message text,
// installed once per process on top of the runtime's early loggers.
#pragma once

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/logging/logging.h"

namespace kiv::test {

class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Record {
        spdlog::level::level_enum level;
        std::string logger;
        std::string text;
    };

    // The process's sink, added to the runtime's logging on first use; every
    // category it names is opened down to trace so that nothing is filtered.
    static std::shared_ptr<CaptureSink> Install(std::initializer_list<const char*> categories) {
        static std::shared_ptr<CaptureSink> sink = [] {
            kiv::InitLoggingEarly();
            auto created = std::make_shared<CaptureSink>();
            kiv::AddSink(created);
            return created;
        }();
        for (const char* name : categories) {
            if (spdlog::logger* logger = kiv::GetLoggerRaw(kiv::RegisterLogCategory(name))) {
                logger->set_level(spdlog::level::trace);
            }
        }
        sink->Clear();
        return sink;
    }

    std::vector<Record> Take() {
        std::lock_guard<std::mutex> lock(records_mutex_);
        return std::exchange(records_, {});
    }
    void Clear() { Take(); }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        std::lock_guard<std::mutex> lock(records_mutex_);
        records_.push_back({message.level,
                            std::string(message.logger_name.begin(), message.logger_name.end()),
                            std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

private:
    std::mutex records_mutex_;
    std::vector<Record> records_;
};

}  // namespace kiv::test
