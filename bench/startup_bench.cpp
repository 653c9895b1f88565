// Start-up benchmark: whole-process wall time from start to the main window's
// first full paint (offscreen), and peak memory, of zubrak-editor against a bare
// Qt main window, side by side, median of 20 runs each. A generic plugin in each
// process reports the first paint and quits (see first_paint/).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
  double milliseconds;
  long peakKilobytes;
};

// Starts `program`, times it up to its "first-paint" line and takes its peak
// resident memory once it has ended.
bool measure(const char* program, Run& run) {
  int out[2];
  if (pipe(out) != 0) return false;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_PLUGIN_PATH", ZUBRAK_FIRST_PAINT_PLUGIN_DIR, 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "firstpaint", 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string seen;
  bool painted = false;
  char buffer[256];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
    seen.append(buffer, static_cast<std::size_t>(n));
    if (!painted && seen.find("first-paint\n") != std::string::npos) {
      painted = true;
      run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.peakKilobytes = usage.ru_maxrss;
  return painted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const char* programs[] = {ZUBRAK_EDITOR_PATH, ZUBRAK_BARE_WINDOW_PATH};
  std::vector<double> times[2];
  std::vector<long> peaks[2];
  for (int i = -1; i < runs; ++i) {  // run -1 warms the file cache
    for (int p = 0; p < 2; ++p) {
      Run run{};
      if (!measure(programs[p], run)) {
        std::fprintf(stderr, "%s did not reach its first paint\n", programs[p]);
        return 1;
      }
      if (i < 0) continue;
      times[p].push_back(run.milliseconds);
      peaks[p].push_back(run.peakKilobytes);
    }
  }
  const double editorTime = median(times[0]);
  const double bareTime = median(times[1]);
  const long editorPeak = median(peaks[0]);
  const long barePeak = median(peaks[1]);
  std::printf("median of %d runs, start to first full paint, offscreen\n", runs);
  std::printf("%-18s %10s %12s\n", "", "time ms", "peak MiB");
  std::printf("%-18s %10.1f %12.1f\n", "zubrak-editor", editorTime, editorPeak / 1024.0);
  std::printf("%-18s %10.1f %12.1f\n", "bare main window", bareTime, barePeak / 1024.0);
  std::printf("ratio time   %.2f (target <= 4)\n", editorTime / bareTime);
  std::printf("ratio memory %.2f (target <= 1.6)\n", static_cast<double>(editorPeak) / barePeak);
  return 0;
}
