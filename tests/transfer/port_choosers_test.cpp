// The port choosers record the chosen device's id and then stay locked.
#include "transfer_fixture.h"

namespace zubrak {
namespace {

class PortChoosers : public TransferTest {
 protected:
  void SetUp() override {
    // 0: input "A", 1: output "B", 2: both "C", 3: no information, 4: both "D"
    device.ports = {{MidiDeviceInfo{"A", true, false}, 0},
                    {MidiDeviceInfo{"B", false, true}, 0},
                    {MidiDeviceInfo{"C", true, true}, 0},
                    {std::nullopt, 0},
                    {MidiDeviceInfo{"D", true, true}, 0}};
    TransferTest::SetUp();
  }
};

TEST_F(PortChoosers, RecordTheDeviceIdOfTheChosenRowAndLock) {
  struct Case {
    const char* chooser;
    int row;
    Integer Module1::*id;
    Integer expected;
  } cases[] = {{"ChooseMidiIn_PopMenu", 1, &Module1::MidiInID, 2},
               {"ChooseMidiOut_PopMenu", 2, &Module1::MidiOutID, 4}};
  for (const Case& c : cases) {
    QComboBox* box = chooser(c.chooser);
    ASSERT_TRUE(box->isEnabled());
    box->setCurrentIndex(c.row);
    EXPECT_EQ(state.*c.id, c.expected) << c.chooser;
    EXPECT_FALSE(box->isEnabled()) << c.chooser;
  }
}

TEST_F(PortChoosers, NoChosenRowChangesNothing) {
  QComboBox* box = chooser("ChooseMidiOut_PopMenu");
  box->setCurrentIndex(1);
  box->setCurrentIndex(-1);
  EXPECT_EQ(state.MidiOutID, 2);
  state.MidiInID = 0;
  window->commands.ChooseMidiIn_PopMenu_Change();  // nothing chosen there
  EXPECT_EQ(state.MidiInID, 0);
  EXPECT_TRUE(chooser("ChooseMidiIn_PopMenu")->isEnabled());
}

}  // namespace
}  // namespace zubrak
