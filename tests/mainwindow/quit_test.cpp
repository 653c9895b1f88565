/*
 * Checks that closing the main window runs ShutdownTransfers while other windows are still
 * visible, closes them, ends with MIDI Terminate and asks nothing, and that a later Quit does not
 * terminate again.
 */
#include <QCloseEvent>
#include <QMainWindow>

#include "support/editor_fixture.h"

namespace zubrak {
namespace {

class Quitting : public EditorTest {};

TEST_F(Quitting, TheCloseButtonStopsTransfersClosesTheOtherWindowsAndEndsMidiLast) {
  QMainWindow info;  // stands for the INFO window or a transfer window
  info.show();
  window().show();
  // The hook logs into the port call list, so its place just before Terminate can be checked.
  window().commands.ShutdownTransfers = [this, &info] {
    ports().calls.push_back(info.isVisible() ? "ShutdownTransfers" : "ShutdownTransfers after close");
  };
  dialogs().shown.clear();

  EXPECT_TRUE(window().close());
  EXPECT_FALSE(info.isVisible());
  ASSERT_GE(ports().calls.size(), 2u);
  EXPECT_EQ(ports().calls[ports().calls.size() - 2], "ShutdownTransfers");
  EXPECT_EQ(ports().calls.back(), "Terminate");
  EXPECT_TRUE(dialogs().shown.empty()) << "quitting asks nothing";

  window().Quit();  // File > Exit after the close: nothing runs twice
  EXPECT_EQ(ports().terminateCalls, 1);
}

TEST_F(Quitting, QuitAsksNothingAlsoWithUnsavedEdits) {
  state().SysExBuffer[0][112] = 'X';
  window().Quit();
  EXPECT_TRUE(dialogs().shown.empty());
  EXPECT_EQ(ports().terminateCalls, 1);
}

}  // namespace
}  // namespace zubrak
