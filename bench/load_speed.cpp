// DATA LOAD from the simulated device with the real timers. At MIDI cable speed
// (3125 bytes per second): the time from the dump request to the commit against
// the wire time of the answer. Then the device sends faster, step by step, up to
// the first speed at which the load no longer completes with nothing lost.
// Targets: within 5 % of the wire time at cable speed, nothing lost; complete
// loads at 40000 bytes/s and more.
#include <QApplication>

#include "mainwindow/application_font.h"
#include "transfer/windows/data_load_window.h"
#include "transfer_bench.h"

namespace {

struct Result {
  bool committed = false;
  std::size_t lost = 0;
  double ms = 0;  // request to commit
};

Result load(double bytesPerSecond) {
  zubrak::bench::Editor editor;
  editor.device.bytesPerSecond = bytesPerSecond;
  editor.device.image[511][100] = 7;
  std::int64_t committedAt = 0;
  editor.window->display.DisplayPresetLists = [&committedAt] {
    committedAt = zubrak::bench::nowMicros();
  };
  editor.dialogs.answers.push_back(zubrak::Answer::Yes);
  editor.window->commands.DataLoad_Action();
  editor.runUntilClosed(editor.commands().window3());
  Result result;
  result.committed = editor.state->SysExType == 1 && editor.state->SysExBuffer[511][100] == 7;
  result.lost = editor.device.lostEvents;
  if (result.committed && !editor.device.receivedAt.empty())
    result.ms = (committedAt - editor.device.receivedAt.front()) / 1000.0;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zubrak::useApplicationFont();
  constexpr double kCable = 3125;
  const double wire = zubrak::kDumpSize / kCable * 1000;

  const Result cable = load(kCable);
  const double off = (cable.ms / wire - 1) * 100;
  std::printf("cable speed: request to commit %.0f ms, wire time %.0f ms (%+.2f %%), %s, %zu events lost\n",
              cable.ms, wire, off, cable.committed ? "committed" : "NOT committed", cable.lost);
  const bool ok = cable.committed && cable.lost == 0 && off <= 5.0;
  std::printf("target (within 5 %% of the wire time, nothing lost): %s\n", ok ? "met" : "MISSED");

  // Each speed about twice the one before, past what the input queue can take
  // between two receive steps (4096 events every 20 ms: some 780000 bytes/s).
  constexpr double kFaster[] = {6250, 12500, 25000, 40000, 80000, 160000, 320000, 640000, 1280000};
  constexpr double kTarget = 40000;
  double highest = cable.committed && cable.lost == 0 ? kCable : 0;
  for (double speed : kFaster) {
    if (highest == 0) break;
    const Result r = load(speed);
    std::printf("  %7.0f bytes/s: %s, %zu events lost\n", speed,
                r.committed ? "committed" : "not committed", r.lost);
    if (!r.committed || r.lost > 0) break;
    highest = speed;
  }
  std::printf("highest speed with a complete load and nothing lost: %.0f bytes/s (%.1f x cable)\n",
              highest, highest / kCable);
  std::printf("target (complete at %.0f bytes/s): %s\n", kTarget, highest >= kTarget ? "met" : "MISSED");
  return ok && highest >= kTarget ? 0 : 1;
}
