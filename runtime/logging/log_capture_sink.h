// A sink that keeps the most recent log records in a fixed ring for the console overlay.
// Writers are serialised by base_sink's own lock; the ring has a lock of its own so that
// the overlay can copy the records out while other threads log.
#pragma once

#include <spdlog/sinks/base_sink.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/logging/logging_constants.h"

namespace kiv {

class LogCaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Record {
        int32_t level = spdlog::level::info;  // spdlog numbering
        std::string category;                 // the logger's name
        std::string text;                     // formatted line without trailing CR/LF
    };

    // A consistent copy of the ring: records oldest first, and the running total.
    struct Snapshot {
        std::vector<Record> records;
        uint64_t total = 0;
    };

    Snapshot Read() const;
    uint64_t next() const;
    uint64_t count() const;
    uint64_t total() const;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}

private:
    std::array<Record, kLogCaptureRecords> records_{};
    uint64_t next_ = 0;
    uint64_t count_ = 0;
    uint64_t total_ = 0;
    mutable std::mutex lock_;
};

}  // namespace kiv
