/*
 * Checks the item list behind each combo box, looked up by box name: its count, first and last
 * items, chosen items by index, and that no item repeats. It also checks that the table holds 93
 * distinct boxes with 8169 items in all, and that an unknown name gives an empty list.
 */
#include "mainwindow/vocabularies.h"

#include <gtest/gtest.h>

#include <set>

namespace zubrak {
namespace {

// One vocabulary shared by every box named in combos; count, first and last are checked for each
// of those boxes.
struct VocabularyCase {
  std::vector<QString> combos;  // every combo box of this vocabulary
  int count;
  const char* first;
  const char* last;
  std::vector<std::pair<int, const char*>> items;  // items called out by index
};

// Fills %1 in pattern once per part, e.g. "Pc%1Ch_CmbBox" with "2" gives "Pc2Ch_CmbBox".
std::vector<QString> names(const char* pattern, std::initializer_list<const char*> parts) {
  std::vector<QString> result;
  for (const char* slot : parts) result.push_back(QString::fromLatin1(pattern).arg(slot));
  return result;
}

// Builds the eleven global controller-slot names for one field, e.g. "Num" gives "CcL1Num_CmbBox"
// through "CcMTNum_CmbBox".
std::vector<QString> globalCc(const char* field) {
  return names(QStringLiteral("Cc%1").append(field).append("_CmbBox").toLatin1().constData(),
               {"L1", "L2", "L3", "L4", "L5", "F1", "F2", "C1", "C2", "C3", "MT"});
}

std::vector<QString> join(std::vector<std::vector<QString>> parts) {
  std::vector<QString> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<VocabularyCase> cases() {
  // The four numbered slots, filled into the Pc%1 and Cc%1 name patterns.
  const std::initializer_list<const char*> rows{"1", "2", "3", "4"};
  return {
      {{"BpmPSel_CmbBox"}, 2, "PST", "GLB", {}},
      {join({names("Pc%1Msb_CmbBox", rows), names("Pc%1Lsb_CmbBox", rows), names("Cc%1Num_CmbBox", rows),
             globalCc("Num"), globalCc("VOn"), globalCc("VOff")}),
       129, "0", "OFF", {{127, "127"}, {1, "1"}}},
      {names("Pc%1Num_CmbBox", rows), 129, "1", "OFF", {{127, "128"}}},
      {names("Cc%1Val_CmbBox", rows), 128, "0", "127", {}},
      {join({names("Pc%1Ch_CmbBox", rows), names("Cc%1Ch_CmbBox", rows), globalCc("Ch")}), 16, "1", "16", {{4, "5"}}},
      {{"BpmPBpm_CmbBox"}, 171, "40", "OFF", {{80, "120"}, {169, "209"}}},
      {{"MidiInCh_CmbBox"}, 17, "1", "--", {{15, "16"}}},
      {{"MidiOutThru_CmbBox"}, 2, "OUT", "THRU", {}},
      {{"UtilOpMode_CmbBox"}, 42, "PRESET", "SET 40", {{1, "SONG"}, {2, "SET 01"}, {10, "SET 09"}, {11, "SET 10"}}},
      {{"UtilClickless_CmbBox", "UtilBpmDisplay_CmbBox"}, 2, "OFF", "ON", {}},
      {{"UtilMaxBankNum_CmbBox"}, 90, "1", "90", {{88, "89"}}},
      {{"UtilLpOnMute_CmbBox", "UtilSpillOver_CmbBox"}, 6, "NO ASSIGN", "LOOP5", {{1, "LOOP1"}}},
      {{"UtilDupPcSend_CmbBox"}, 2, "NO SEND", "SEND", {}},
      {{"UtilTempoSyncWith_CmbBox"}, 4, "OFF", "MTC+F1", {{1, "MTC"}, {2, "F1"}}},
      {{"UtilTempoSyncTime_CmbBox"}, 3, "1 BAR", "CONTINUE", {{1, "2 BARS"}}},
      {{"UtilGlobalPreset_CmbBox"}, 2, "DISABLE", "ENABLE", {}},
      {{"UtilGroupselect_CmbBox"}, 3, "NO ASSIGN", "C1 TO C3", {{1, "C1 TO C2"}}},
      {{"UtilFs1_CmbBox", "UtilFs2_CmbBox"}, 3, "LATCHED", "REV LATCH", {{1, "MOMENTARY"}}},
      {{"PresetCopy_CmbBox"},
       361,
       " BK01 PRST1",
       " GLOB PRST",
       {{3, " BK01 PRST4"}, {17, " BK05 PRST2"}, {35, " BK09 PRST4"}, {36, " BK10 PRST1"}, {359, " BK90 PRST4"}}},
      {{"SongCopy_CmbBox"}, 99, " SONG 01", " SONG 99", {{8, " SONG 09"}, {9, " SONG 10"}}},
      {{"SetCopy_CmbBox"}, 40, " SET 01", " SET 40", {{8, " SET 09"}, {9, " SET 10"}}},
      {{"BpmSBpm_CmbBox"}, 172, "40", "GLB", {{169, "209"}, {170, "PST"}}},
  };
}

TEST(Vocabularies, EveryComboBoxHasItsItemsInOrder) {
  std::set<QString> covered;
  for (const VocabularyCase& c : cases()) {
    for (const QString& combo : c.combos) {
      SCOPED_TRACE(combo.toStdString());
      covered.insert(combo);
      const QStringList& items = vocabularyOf(combo);
      ASSERT_EQ(items.size(), c.count);
      EXPECT_EQ(items.first(), c.first);
      EXPECT_EQ(items.last(), c.last);
      for (const auto& [index, text] : c.items) EXPECT_EQ(items.at(index), text) << "item " << index;
      // removeDuplicates works on a copy and returns how many items it dropped, so 0 means every
      // item differs.
      EXPECT_EQ(QStringList(items).removeDuplicates(), 0) << "no two items are equal";
    }
  }
  // A name missing from the table gives an empty list and fails its count, so 93 distinct names
  // here means the cases reach all 93 boxes.
  EXPECT_EQ(covered.size(), 93u);
}

TEST(Vocabularies, NumberListsRunWithoutGapsOrLeadingZeros) {
  const QStringList& program = vocabularyOf("Pc1Num_CmbBox");
  // Indexes 0 to 127 show program numbers 1 to 128, with no leading zeros; item 128 is "OFF".
  for (int i = 0; i < 128; ++i) ASSERT_EQ(program.at(i), QString::number(i + 1));
  const QStringList& tempo = vocabularyOf("BpmSBpm_CmbBox");
  // Indexes 0 to 169 show tempos 40 to 209; items 170 and 171 are "PST" and "GLB".
  for (int i = 0; i < 170; ++i) ASSERT_EQ(tempo.at(i), QString::number(i + 40));
}

TEST(Vocabularies, CoverTheNinetyThreeComboBoxesOnceWithAllTheirItems) {
  std::set<QString> combos;
  qsizetype items = 0;
  for (const ComboVocabulary& entry : comboVocabularies()) {
    combos.insert(entry.combo);
    items += entry.items->size();
  }
  EXPECT_EQ(comboVocabularies().size(), 93u);
  EXPECT_EQ(combos.size(), 93u);
  // Each entry's list is counted once per combo box, even where boxes share a vocabulary.
  EXPECT_EQ(items, 8169);
  EXPECT_TRUE(vocabularyOf("NoSuchCombo").isEmpty());
}

}  // namespace
}  // namespace zubrak
