// PRESET BPM: the repair of stored tempo bytes and the 7-bit pair each pick stores.
#include <gtest/gtest.h>

#include "support/editor_fixture.h"
#include "support/user_actions.h"

namespace zubrak {
namespace {

class PresetTempoTest : public EditorTest {
 protected:
  ListBox* presets = list("List_Preset");
  EditCombo* source = combo("BpmPSel_CmbBox");
  EditCombo* tempo = combo("BpmPBpm_CmbBox");
  auto& record(int preset) { return state().SysExBuffer[static_cast<std::size_t>(preset)]; }
  std::array<int, 3> tempoBytes(int preset) {
    return {record(preset)[5], record(preset)[6], record(preset)[7]};
  }
};

TEST_F(PresetTempoTest, StoredBytesRepairedInOrderAndShown) {
  struct Case {
    std::array<int, 3> stored;
    const char* source;
    const char* tempo;
    std::array<int, 3> after;
  };
  const Case cases[] = {
      {{1, 0, 120}, "GLB", "120", {1, 0, 120}},  // the default image
      {{7, 3, 10}, "GLB", "138", {1, 1, 10}},
      {{0, 1, 200}, "PST", "120", {0, 0, 120}},
      {{1, 0, 20}, "GLB", "120", {1, 0, 120}},
      {{0, 0, 40}, "PST", "40", {0, 0, 40}},
      {{0, 1, 30}, "PST", "158", {0, 1, 30}},
      {{0, 1, 82}, "PST", "OFF", {0, 1, 82}},
      {{0, 1, 81}, "PST", "209", {0, 1, 81}},
      // Tempi 211 to 255 have no item: repaired like the other tempi out of range.
      {{1, 1, 83}, "GLB", "120", {1, 0, 120}},
      {{0, 9, 127}, "PST", "120", {0, 0, 120}},
  };
  int preset = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(preset);
    for (int i = 0; i < 3; ++i)
      record(preset)[5 + static_cast<std::size_t>(i)] =
          static_cast<Byte>(c.stored[static_cast<std::size_t>(i)]);
    userSelectRow(presets, preset);
    EXPECT_EQ(source->currentText(), c.source);
    EXPECT_EQ(tempo->currentText(), c.tempo);
    EXPECT_EQ(tempoBytes(preset), c.after);
    EXPECT_EQ(state().PresetBpm[0], c.after[0]);
    EXPECT_EQ(state().PresetBpm[1], c.after[1] * 128 + c.after[2]);
    ++preset;
  }
}

TEST_F(PresetTempoTest, PicksStoreTheSevenBitPair) {
  struct Case {
    const char* text;
    std::array<int, 3> bytes;
  };
  const Case cases[] = {
      {"OFF", {1, 1, 82}}, {"209", {1, 1, 81}}, {"128", {1, 1, 0}}, {"127", {1, 0, 127}},
      {"40", {1, 0, 40}},  {"300", {1, 0, 40}},  // no such item: snaps to "40"
  };
  userSelectRow(presets, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    tempo->commitText(c.text);
    EXPECT_EQ(tempoBytes(7), c.bytes);
  }
  EXPECT_EQ(tempo->currentText(), "40");
}

TEST_F(PresetTempoTest, TheSourceStoresByteFiveAndTheCachedTempoAgain) {
  userSelectRow(presets, 8);
  tempo->pickItem(150);  // 190
  source->pickItem(0);
  EXPECT_EQ(tempoBytes(8), (std::array<int, 3>{0, 1, 62}));
  source->commitText("GLOBAL");  // no such item: snaps to "PST"
  EXPECT_EQ(source->currentText(), "PST");
  EXPECT_EQ(tempoBytes(8), (std::array<int, 3>{0, 1, 62}));
  source->pickItem(1);
  EXPECT_EQ(tempoBytes(8), (std::array<int, 3>{1, 1, 62}));
  // The tempo shown for another preset does not leak into this one.
  userSelectRow(presets, 9);
  EXPECT_EQ(tempoBytes(9), (std::array<int, 3>{1, 0, 120}));
  EXPECT_EQ(tempoBytes(8), (std::array<int, 3>{1, 1, 62}));
}

}  // namespace
}  // namespace zubrak
