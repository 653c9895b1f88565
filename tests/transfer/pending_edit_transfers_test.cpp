// DUMP and LOAD chosen from the menu while a combo box holds typed text that is
// not committed yet: the command commits it first, so the dump carries what the
// box shows and LOAD's question knows of the edit.
#include "mainwindow/combo_box.h"
#include "support/user_actions.h"
#include "transfer_fixture.h"

namespace zubrak {
namespace {

class PendingEditTransfers : public TransferTest {
 protected:
  // "xyz" over channel "2" of preset 0's second PC slot (byte 40 of record 0,
  // 1 now): snapped, it is channel 1, byte 0.
  void typePendingChannel() {
    showActive(window.get());
    chooseOut();
    chooseIn();
    auto* box = window->control<EditCombo>(QStringLiteral("Pc2Ch_CmbBox"));
    userTypeOver(box, QStringLiteral("xyz"));
    ASSERT_TRUE(box->hasUncommittedEdit());
  }
};

TEST_F(PendingEditTransfers, DumpSendsWhatTheBoxShows) {
  typePendingChannel();
  dialogs.answers = {Answer::Yes};
  userChooseMenuItem(*window, "DataDump");
  ASSERT_NE(commands().window2(), nullptr);
  // Packet 1 carries bytes 32..63 of record 0 from its byte 9 on.
  constexpr int kChannelInDump = 42 * 1 + 9 + (40 - 32);
  EXPECT_EQ(state.OutBuffer[kChannelInDump], 0);
}

TEST_F(PendingEditTransfers, LoadAsksAboutTheEdit) {
  typePendingChannel();
  dialogs.answers = {Answer::No};
  userChooseMenuItem(*window, "DataLoad");
  ASSERT_EQ(questions().size(), 1);
  EXPECT_TRUE(questions().front().contains(QStringLiteral("The current edit will be changed.")));
}

}  // namespace
}  // namespace zubrak
