#include "runtime/logging/log_capture_sink.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <memory>
#include <string>

namespace kiv {
namespace {

class LogCapture : public ::testing::Test {
protected:
    void SetUp() override {
        sink_->set_pattern("%v");
        logger_.set_level(spdlog::level::trace);
    }
    std::shared_ptr<LogCaptureSink> sink_ = std::make_shared<LogCaptureSink>();
    spdlog::logger logger_{"cat", sink_};
};

TEST_F(LogCapture, StartsEmpty) {
    LogCaptureSink::Snapshot snapshot = sink_->Read();
    EXPECT_TRUE(snapshot.records.empty());
    EXPECT_EQ(snapshot.total, 0u);
    EXPECT_EQ(sink_->next(), 0u);
}

TEST_F(LogCapture, RecordsLevelCategoryAndText) {
    logger_.warn("value {}", 3);
    spdlog::logger("other", sink_).error("x");
    LogCaptureSink::Snapshot snapshot = sink_->Read();
    ASSERT_EQ(snapshot.records.size(), 2u);
    EXPECT_EQ(snapshot.records[0].level, spdlog::level::warn);
    EXPECT_EQ(snapshot.records[0].category, "cat");
    EXPECT_EQ(snapshot.records[0].text, "value 3");
    EXPECT_EQ(snapshot.records[1].level, spdlog::level::err);
    EXPECT_EQ(snapshot.records[1].category, "other");
}

TEST_F(LogCapture, RingWrapsAfterItsCapacity) {
    for (std::size_t i = 1; i <= kLogCaptureRecords + 1; ++i) logger_.info("m{}", i);
    EXPECT_EQ(sink_->count(), kLogCaptureRecords);
    EXPECT_EQ(sink_->total(), kLogCaptureRecords + 1);
    EXPECT_EQ(sink_->next(), 1u);  // message 2049 overwrote slot 0, the first message
    LogCaptureSink::Snapshot snapshot = sink_->Read();
    ASSERT_EQ(snapshot.records.size(), kLogCaptureRecords);
    EXPECT_EQ(snapshot.records.front().text, "m2");
    EXPECT_EQ(snapshot.records.back().text, "m" + std::to_string(kLogCaptureRecords + 1));
    for (std::size_t i = 0; i < kLogCaptureRecords; ++i) logger_.info("n");
    EXPECT_EQ(sink_->total(), 2 * kLogCaptureRecords + 1);
    EXPECT_EQ(sink_->Read().records.front().text, "n");
}

TEST_F(LogCapture, TrailingLineBreaksAreStripped) {
    struct Case {
        const char* message;
        const char* stored;
    };
    const Case cases[] = {
        {"plain", "plain"}, {"two pairs\r\n\r\n", "two pairs"}, {"\r\n\n\r", ""},
        {"", ""},           {"inner\r\nkept", "inner\r\nkept"}, {"tail \n", "tail "},
    };
    for (const Case& c : cases) logger_.info(c.message);
    LogCaptureSink::Snapshot snapshot = sink_->Read();
    ASSERT_EQ(snapshot.records.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(snapshot.records[i].text, cases[i].stored) << i;
    }
}

TEST_F(LogCapture, LongLinesAreKeptWhole) {
    std::string line(1000, 'x');
    logger_.info(line);
    EXPECT_EQ(sink_->Read().records.at(0).text, line);
}

}  // namespace
}  // namespace kiv
