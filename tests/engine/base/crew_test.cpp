#include "engine/base/crew.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr std::size_t JOBS = 256;

// A job that throws, on the caller's thread or on the others, ends the round once every job under way has
// returned, and the caller gets its exception. The crew then works as before.
TEST(CrewTest, AJobThatThrowsEndsTheRoundAndIsThrownAgain) {
  Crew crew(4);
  const std::thread::id caller = std::this_thread::get_id();
  for (const bool onCaller : {false, true}) {
    std::atomic<int> working{0}, begun{0};
    const auto job = [&](std::size_t) {
      ++working;
      ++begun;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      --working;
      if ((std::this_thread::get_id() == caller) == onCaller) throw std::runtime_error("no");
    };
    EXPECT_THROW(crew.Run(JOBS, job), std::runtime_error) << onCaller;
    EXPECT_EQ(working, 0) << onCaller;
    const int afterwards = begun;
    EXPECT_LT(afterwards, static_cast<int>(JOBS)) << "no job begins after the first failure";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(begun, afterwards) << onCaller;

    std::atomic<int> done{0};
    crew.Run(JOBS, [&](std::size_t) { ++done; });
    EXPECT_EQ(done, static_cast<int>(JOBS));
  }
}

}  // namespace
