// The three transfer windows as laid out: names, places and texts.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "transfer/windows/data_dump_window.h"
#include "transfer/windows/data_load_window.h"
#include "transfer/windows/update_firmware_window.h"
#include "transfer_fixture.h"

namespace zubrak {
namespace {

// The fixture adds a temporary directory for the one-record firmware file that openEveryWindow
// writes. The directory lives as long as the test does.
class TransferWindowLayout : public TransferTest {
 protected:
  QTemporaryDir dir;
};

TEST_F(TransferWindowLayout, ControlsAtTheirPlacesWithTheirTexts) {
  // Index 0 is DATA DUMP, 1 is DATA LOAD and 2 is UPDATE FIRMWARE, in the order openEveryWindow
  // returns them.
  const auto windows = openEveryWindow(dir);
  struct Case {
    int window;
    const char* name;
    // The rectangle is x, y, width and height in the window's coordinates, and it must match
    // geometry() exactly.
    QRect geometry;
    const char* text;
  } cases[] = {
      {0, "PushButton1", {288, 136, 80, 22}, "CANCEL"},
      {0, "Label1", {127, 40, 155, 30}, "Please, Wait !!!"},
      {0, "Label2", {105, 79, 207, 20}, "Data is being transmitted."},
      {0, "Label3", {162, 160, 100, 20}, "0 %"},
      {1, "PushButton2", {288, 136, 80, 22}, "CANCEL"},
      {1, "Label2", {111, 79, 173, 20}, "Data is being Received."},
      {2, "Label1", {200, 20, 200, 30}, "Update Firmware !!!"},
      {2, "Label2", {43, 62, 500, 25},
       "1. Connect the output of your MIDI interface to MIDI IN on the ZUBRAK."},
      {2, "Label3", {43, 89, 550, 25},
       "2. Plug in power while holding the BANK DOWN and BANK UP switches down."},
      {2, "PushButton1", {383, 136, 80, 22}, "UPDATE"},
      {2, "PushButton2", {479, 136, 80, 22}, "CANCEL"},
  };
  for (const Case& c : cases) {
    QWidget* control = windows[c.window]->control(c.name);
    // ASSERT ends the whole test at the first name that is not found, so later cases go unchecked.
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->geometry(), c.geometry) << c.name;
    // The text is read from whichever of QLabel or QPushButton the control casts to.
    const auto* label = qobject_cast<QLabel*>(control);
    const auto* button = qobject_cast<QPushButton*>(control);
    EXPECT_EQ(label ? label->text() : button->text(), c.text) << c.name;
  }
}

}  // namespace
}  // namespace zubrak
