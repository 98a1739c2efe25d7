/*
 * Gathers timings and memory while the game runs and writes them as one JSON object. A frame goes
 * from BeginFrame, which takes both start times, to EndUpdate, then EndDrawing if it was drawn,
 * then EndFrame; each duration runs from those starts, so the order matters. Memory is read from
 * Linux's /proc files.
 */
#include "playtest/stats.h"

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/fault.h"

namespace {

constexpr double BUCKETS_PER_MILLISECOND = 100;

// Reads the clock of the calling thread, so both ends of a measurement must be taken on the same
// thread.
double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// `field` is "VmRSS:" for now or "VmHWM:" for the peak.
double ResidentMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  // Skips word by word to the label, which the number in kB follows. If the label is never found,
  // the stream has failed and the result is 0.
  for (std::string word; status >> word && word != field;) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return std::round(kilobytes / 1024 * 10) / 10;
}

// Cheaper than the status file, for reading every frame.
double ResidentMegabytesNow() {
  std::ifstream statm("/proc/self/statm");
  double size = 0, residentPages = 0;
  statm >> size >> residentPages;
  // Turns pages into megabytes with one decimal: 51200 pages of 4096 bytes give 200.
  return std::round(residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace

void Stats::Histogram::Add(double milliseconds) {
  // 12.346 ms lands in bucket 1235, which Percentile gives back as 12.35.
  ++_buckets[std::lround(milliseconds * BUCKETS_PER_MILLISECOND)];
  ++_count;
}

// The map holds its buckets in rising order, so the answer is the first one by which enough
// durations have been seen: of 1, 2, 3 and 9 ms, a share of 0.5 needs two and gives 2. An empty
// histogram gives 0.
double Stats::Histogram::Percentile(double share) const {
  long seen = 0;
  for (const auto& [bucket, count] : _buckets) {
    seen += count;
    if (static_cast<double>(seen) >= share * static_cast<double>(_count))
      return static_cast<double>(bucket) / BUCKETS_PER_MILLISECOND;
  }
  return 0;
}

void Stats::BeginFrame() {
  _frameStart = WallClock::now();
  _processorAtFrameStart = ProcessorMilliseconds();
}

void Stats::EndUpdate() { _updates.Add(ProcessorMilliseconds() - _processorAtFrameStart); }

void Stats::EndDrawing(const std::string& scene, int drawCalls, double overdraw) {
  Sum& sum = _overdrawByScene[scene];
  sum.total += overdraw;
  ++sum.count;
  _drawnFramesByScene[scene].Add(MillisecondsInFrame());
  _drawnFrames.Add(MillisecondsInFrame());
  _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
}

void Stats::EndFrame(bool sceneCameIn) {
  if (sceneCameIn) _longestLoad = std::max(_longestLoad, MillisecondsInFrame());
}

void Stats::SampleMemory(const std::string& scene) {
  double& peak = _peakMemoryByScene[scene];
  peak = std::max(peak, ResidentMegabytesNow());
}

void Stats::EndTour() { _memoryAfterTours.push_back(ResidentMegabytes("VmRSS:")); }

double Stats::MillisecondsInFrame() const {
  return std::chrono::duration<double, std::milli>(WallClock::now() - _frameStart).count();
}

void Stats::Write(const std::filesystem::path& file) const {
  nlohmann::ordered_json figures{
      {"frames", _updates.Count()},
      {"wall_seconds", std::chrono::duration<double>(WallClock::now() - _runStart).count()},
      {"update_ms_p99", _updates.Percentile(0.99)},
      {"load_ms_max", _longestLoad},
      {"peak_rss_mb", ResidentMegabytes("VmHWM:")},
  };
  if (_drawnFrames.Count() > 0) {
    figures["frame_ms_p50"] = _drawnFrames.Percentile(0.5);
    figures["frame_ms_p99"] = _drawnFrames.Percentile(0.99);
    for (const auto& [scene, frames] : _drawnFramesByScene)
      figures["frame_ms_p99_by_scene"][scene] = frames.Percentile(0.99);
    for (const auto& [scene, sum] : _overdrawByScene)
      figures["overdraw_by_scene"][scene] = std::round(sum.total / static_cast<double>(sum.count) * 100) / 100;
    figures["draw_calls_max"] = _mostDrawCalls;
  }
  if (!_memoryAfterTours.empty()) figures["rss_mb_after_tour"] = _memoryAfterTours;
  if (!_peakMemoryByScene.empty()) figures["peak_rss_mb_by_scene"] = _peakMemoryByScene;
  // The stream is tested after the write, so a file that could not be opened also ends in this
  // exception.
  if (!(std::ofstream(file) << figures.dump(2) << '\n')) throw EngineError("cannot write " + file.string());
}
