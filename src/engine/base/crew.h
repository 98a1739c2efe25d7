#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that share a piece of work with the one that hands it out. For the engine's own use.
class Crew {
 public:
  // `size` threads in all, the caller's included.
  explicit Crew(int size);
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  int Size() const { return static_cast<int>(_threads.size()) + 1; }

  // The threads that draw the game's own frames. Two draw the busiest frames of a 1280 x 720 screen in well
  // under a frame's time; more take the processors longer in all than they save. Work beside the drawing,
  // such as reading a scene, takes the processors that these leave.
  static constexpr int DRAWING_THREADS = 2;

  // Calls `job` with each of 0 to `count` - 1, on any of `most` threads (all when 0), and returns when all
  // calls have. When a call throws, no more are begun, and once those under way have returned the first
  // exception is thrown again here.
  void Run(std::size_t count, const std::function<void(std::size_t)>& job, int most = 0);

  // The processors that this process may run on.
  static int AvailableProcessors();

 private:
  void Work();
  void TakeJobs();

  std::vector<std::thread> _threads;
  std::mutex _mutex;
  std::condition_variable _wake, _done;
  const std::function<void(std::size_t)>* _job = nullptr;
  std::size_t _count = 0;
  std::atomic<std::size_t> _next{0};
  std::atomic<int> _helpers{0};  // that may still join in
  std::exception_ptr _failure;   // the round's first
  std::uint64_t _round = 0;
  int _busy = 0;
  bool _isStopping = false;
};
