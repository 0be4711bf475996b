#include "runtime/logging/log_capture_sink.h"

namespace kiv {

void LogCaptureSink::sink_it_(const spdlog::details::log_msg& message) {
    std::string category(message.logger_name.data(), message.logger_name.size());
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    std::size_t length = formatted.size();
    while (length > 0 && (formatted[length - 1] == '\n' || formatted[length - 1] == '\r')) {
        --length;
    }
    std::string text(formatted.data(), length);

    std::lock_guard lock(lock_);
    Record& record = records_[next_];
    record.level = static_cast<int32_t>(message.level);
    record.category = std::move(category);
    record.text = std::move(text);
    next_ = (next_ + 1) % kLogCaptureRecords;
    if (count_ < kLogCaptureRecords) ++count_;
    ++total_;
}

LogCaptureSink::Snapshot LogCaptureSink::Read() const {
    std::lock_guard lock(lock_);
    Snapshot snapshot;
    snapshot.total = total_;
    snapshot.records.reserve(count_);
    // The oldest record sits at `next_` once the ring is full, at 0 before.
    uint64_t first = count_ < kLogCaptureRecords ? 0 : next_;
    for (uint64_t i = 0; i < count_; ++i) {
        snapshot.records.push_back(records_[(first + i) % kLogCaptureRecords]);
    }
    return snapshot;
}

uint64_t LogCaptureSink::next() const {
    std::lock_guard lock(lock_);
    return next_;
}

uint64_t LogCaptureSink::count() const {
    std::lock_guard lock(lock_);
    return count_;
}

uint64_t LogCaptureSink::total() const {
    std::lock_guard lock(lock_);
    return total_;
}

}  // namespace kiv
