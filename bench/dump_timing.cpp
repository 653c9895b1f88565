// A whole DATA DUMP into the simulated device with the real timers: wall time
// against the nominal 1 s + 2048 x 20 ms, and the smallest and largest gap
// between two packets. Target: within 3 % of nominal, no gap under 20 ms.
#include <QApplication>
#include <algorithm>
#include <vector>

#include "mainwindow/application_font.h"
#include "transfer/windows/data_dump_window.h"
#include "transfer_bench.h"

int main(int argc, char** argv) {
  // The offscreen platform is used unless the environment already names a platform, so the
  // benchmark runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zubrak::useApplicationFont();
  zubrak::bench::Editor editor;
  // One scripted Yes is queued as the answer to the first question the editor asks.
  editor.dialogs.answers.push_back(zubrak::Answer::Yes);

  const std::int64_t start = zubrak::bench::nowMicros();
  editor.window->commands.DataDump_Action();
  // If window2() is null, runUntilClosed returns at once; the packet-count check below then fails.
  editor.runUntilClosed(editor.commands().window2());
  const std::int64_t end = zubrak::bench::nowMicros();

  const auto& at = editor.device.receivedAt;
  // A short count returns before any gap is taken, so gaps always holds kPacketCount - 1 entries.
  if (at.size() != std::size_t{zubrak::kPacketCount}) {
    std::printf("dump: %zu packets received, expected %d\n", at.size(), zubrak::kPacketCount);
    return 1;
  }
  std::vector<std::int64_t> gaps;
  for (std::size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
  std::sort(gaps.begin(), gaps.end());
  const std::int64_t smallest = gaps.front(), largest = gaps.back();
  // Both are indexes into the sorted gaps: with 2048 packets there are 2047 gaps, so the median is
  // gaps[1023] and the 99th percentile is gaps[2047 * 99 / 100] = gaps[2026].
  const std::int64_t median = gaps[gaps.size() / 2], p99 = gaps[gaps.size() * 99 / 100];
  const double wall = (end - start) / 1000.0;
  // With 2048 packets this is 1000 + 2048 * 20 = 41960 ms.
  const double nominal = 1000.0 + zubrak::kPacketCount * 20.0;
  // For example, a wall time of 42800 ms gives (42800 / 41960 - 1) * 100 = +2.00 %.
  const double off = (wall / nominal - 1) * 100;
  std::printf("dump wall time      %.0f ms (nominal %.0f ms, %+.2f %%)\n", wall, nominal, off);
  std::printf("first packet after  %.1f ms\n", (at[0] - start) / 1000.0);
  std::printf("gap between packets %.2f ms smallest, %.2f ms median, %.2f ms 99th percentile, "
              "%.2f ms largest\n",
              smallest / 1000.0, median / 1000.0, p99 / 1000.0, largest / 1000.0);
  // The gaps are in microseconds, so 20000 is the 20 ms floor.
  const bool ok = off <= 3.0 && off >= -3.0 && smallest >= 20000;
  std::printf("target (within 3 %%, no gap under 20 ms): %s\n", ok ? "met" : "MISSED");
  return ok ? 0 : 1;
}
