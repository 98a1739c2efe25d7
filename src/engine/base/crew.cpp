/*
 * Shares out numbered jobs between the calling thread and waiting workers. Run publishes a round
 * under the mutex and wakes the workers; caller and helpers then draw indices from one counter
 * until it runs out. Once every worker has checked out of the round, Run rethrows the first
 * failure, if there was one.
 */
#include "engine/base/crew.h"

#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

Crew::Crew(int size) {
  // The caller is one of the crew: size 4 starts 3 threads.
  for (int i = 1; i < size; ++i) _threads.emplace_back([this] { Work(); });
}

Crew::~Crew() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _wake.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void Crew::Run(std::size_t count, const std::function<void(std::size_t)>& job, int most) {
  if (_threads.empty() || count <= 1 || most == 1) {
    for (std::size_t i = 0; i < count; ++i) job(i);
    return;
  }
  {
    const std::lock_guard lock(_mutex);
    _job = &job;
    _count = count;
    _next = 0;
    _helpers = (most > 1 ? std::min(most, Size()) : Size()) - 1;
    // Counts all workers, even those that will not help, so that none is still in this round when
    // the next is set up.
    _busy = static_cast<int>(_threads.size());
    ++_round;
  }
  _wake.notify_all();
  TakeJobs();
  std::unique_lock lock(_mutex);
  _done.wait(lock, [this] { return _busy == 0; });
  _job = nullptr;
  if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void Crew::TakeJobs() {
  try {
    for (std::size_t i = _next++; i < _count; i = _next++) (*_job)(i);
  } catch (...) {
    // No further jobs are drawn after this; those already running finish.
    _next = _count;
    const std::lock_guard lock(_mutex);
    if (!_failure) _failure = std::current_exception();
  }
}

void Crew::Work() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [&] { return _isStopping || _round != seen; });
      if (_isStopping) return;
      seen = _round;
    }
    if (_helpers.fetch_sub(1) > 0) TakeJobs();
    const std::lock_guard lock(_mutex);
    if (--_busy == 0) _done.notify_one();
  }
}

int Crew::AvailableProcessors() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
