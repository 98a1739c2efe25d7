#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

// Measures a run. An update is timed by the processor time of the game's thread, so a busy machine
// does not inflate it; loads and drawn frames, which use several threads, by the wall clock.
class Stats {
 public:
  void BeginFrame();
  void EndUpdate();
  // `overdraw`: pixels filled for each pixel of the screen.
  void EndDrawing(const std::string& scene, int drawCalls, double overdraw);
  void EndFrame(bool sceneCameIn);
  void EndTour();

  // Keeps the most memory that each scene has held at the end of a drawn frame.
  void SampleMemory(const std::string& scene);

  void Write(const std::filesystem::path& file) const;

 private:
  using WallClock = std::chrono::steady_clock;

  // Counts of durations by hundredths of a millisecond: a long run must not grow the memory it measures.
  class Histogram {
   public:
    void Add(double milliseconds);
    double Percentile(double share) const;
    long Count() const { return _count; }

   private:
    std::map<long, long> _buckets;
    long _count = 0;
  };

  double MillisecondsInFrame() const;

  WallClock::time_point _runStart = WallClock::now(), _frameStart;
  double _processorAtFrameStart = 0;
  Histogram _updates, _drawnFrames;
  std::map<std::string, Histogram> _drawnFramesByScene;
  struct Sum {
    double total = 0;
    long count = 0;
  };
  std::map<std::string, Sum> _overdrawByScene;
  double _longestLoad = 0;
  int _mostDrawCalls = 0;
  std::vector<double> _memoryAfterTours;
  std::map<std::string, double> _peakMemoryByScene;
};
