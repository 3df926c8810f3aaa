/*
 * Checks that a coroutine launched on a TaskRunner waits for its Future and goes on only in a
 * step() after the answer. Each test starts with one task launched, which itself awaits a second
 * one.
 */
#include "platform/task.h"
#include "support/test_device.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

Task<int> doubled(Future<int> answer) {
    co_return 2 * co_await answer;
}

Task<> store(Future<int> answer, std::shared_ptr<int> result) {
    *result = co_await doubled(answer);
}

struct Tasks : testing::Test {
    Tasks() { runner->launch(store(answer, result)); }

    MemoryLog log;
    // Optional, so that a test can end the runner early; declared after the log it is given, so
    // that it is destroyed first.
    std::optional<TaskRunner> runner{log};
    Future<int> answer;
    std::shared_ptr<int> result = std::make_shared<int>(0);
};

TEST_F(Tasks, GoOnInAFrameAfterTheAnswer) {
    runner->step();
    answer.resolve(21);
    EXPECT_EQ(*result, 0);
    runner->step();
    EXPECT_EQ(*result, 42);
    EXPECT_TRUE(runner->idle());
}

TEST_F(Tasks, LogTheirFailure) {
    answer.reject(std::make_exception_ptr(std::runtime_error("no route")));
    runner->step();
    EXPECT_THAT(log.text, testing::HasSubstr("no route"));
    EXPECT_TRUE(runner->idle());
}

TEST_F(Tasks, EndWithTheirSceneAndFreeTheirLocals) {
    runner.reset();
    answer.resolve(21);
    EXPECT_EQ(*result, 0);
    // Only the fixture's own pointer is left: the copy in the waiting coroutine went with the
    // runner.
    EXPECT_EQ(result.use_count(), 1);
}

} // namespace
} // namespace morvane
