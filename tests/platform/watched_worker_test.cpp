#include "platform/watched_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quob {
namespace {

using namespace std::chrono_literals;

// The caller waits for each job, which runs on the worker's own thread, and hears once when a
// job outlasts the patience.
TEST(WatchedWorker, RunsEachJobElsewhereWhileTheCallerWaitsAndTellsWhenItIsSlow) {
  WatchedWorker worker;
  int slowCalls = 0;
  for (int i = 0; i < 3; ++i) {
    std::thread::id ranOn;
    bool finished = false;
    const bool slow = worker.Run(
        [&] {
          ranOn = std::this_thread::get_id();
          finished = true;
        },
        10s, [&] { ++slowCalls; });
    EXPECT_FALSE(slow);
    EXPECT_TRUE(finished);
    EXPECT_NE(ranOn, std::this_thread::get_id());
  }
  EXPECT_EQ(slowCalls, 0);

  bool finished = false;
  const bool slow = worker.Run(
      [&] {
        std::this_thread::sleep_for(60ms);
        finished = true;
      },
      5ms, [&] { ++slowCalls; });
  EXPECT_TRUE(slow);
  EXPECT_TRUE(finished);
  EXPECT_EQ(slowCalls, 1);
}

}  // namespace
}  // namespace quob
