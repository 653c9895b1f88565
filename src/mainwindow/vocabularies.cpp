/*
 * Names the item list of each combo box. The lists are built once in a function-static Lists, and
 * comboVocabularies builds, on first use, a static vector pairing each combo name with a pointer
 * to its list, so several combos share one list. vocabularyOf searches that vector by name.
 */
#include "mainwindow/vocabularies.h"

#include <vector>

#include "mainwindow/slot_names.h"

namespace zubrak {
namespace {

// Inclusive at both ends: numbers(40, 209) gives 170 items; first greater than last gives an empty
// list.
QStringList numbers(int first, int last) {
  QStringList items;
  for (int v = first; v <= last; ++v) items << QString::number(v);
  return items;
}

// "SET 01" .. "SET 09", "SET 10" ..: a prefix ending in "0" before one digit.
QStringList numbered(const QString& prefix, int last) {
  QStringList items;
  for (int n = 1; n <= last; ++n) {
    // Pads one-digit numbers with a 0: numbered(" SONG ", 99) gives " SONG 07" for 7 and " SONG
    // 12" for 12.
    items << (n < 10 ? prefix + u'0' : prefix) + QString::number(n);
  }
  return items;
}

QStringList presetTargets() {
  QStringList items;
  // 90 banks times 4 presets make 360 entries, plus the global one, 361: bank 5 preset 2 is " BK05
  // PRST2".
  for (int bank = 1; bank <= 90; ++bank) {
    for (int preset = 1; preset <= 4; ++preset) {
      items << QStringLiteral("%1%2 PRST%3")
                   .arg(bank < 10 ? QStringLiteral(" BK0") : QStringLiteral(" BK"))
                   .arg(bank)
                   .arg(preset);
    }
  }
  items << QStringLiteral(" GLOB PRST");
  return items;
}

struct Lists {
  const QStringList tempoSource{"PST", "GLB"};
  // "0".."127" sit at indexes 0..127 and "OFF" at 128; programOrOff also puts "OFF" at 128, after
  // "1".."128".
  const QStringList numberOrOff = numbers(0, 127) << "OFF";        // bank, controller, global values
  const QStringList programOrOff = numbers(1, 128) << "OFF";
  const QStringList value = numbers(0, 127);
  const QStringList channel = numbers(1, 16);
  const QStringList presetTempo = numbers(40, 209) << "OFF";
  const QStringList midiInChannel = numbers(1, 16) << "--";
  const QStringList outThru{"OUT", "THRU"};
  // 42 items: "PRESET", "SONG", then "SET 01" to "SET 40".
  const QStringList operateMode = QStringList{"PRESET", "SONG"} << numbered("SET ", 40);
  const QStringList offOn{"OFF", "ON"};
  const QStringList maxBank = numbers(1, 90);
  const QStringList loopAssign{"NO ASSIGN", "LOOP1", "LOOP2", "LOOP3", "LOOP4", "LOOP5"};
  const QStringList dupPcSend{"NO SEND", "SEND"};
  const QStringList tempoSyncWith{"OFF", "MTC", "F1", "MTC+F1"};
  const QStringList tempoSyncTime{"1 BAR", "2 BARS", "CONTINUE"};
  const QStringList globalPreset{"DISABLE", "ENABLE"};
  const QStringList groupSelect{"NO ASSIGN", "C1 TO C2", "C1 TO C3"};
  const QStringList funcSwitch{"LATCHED", "MOMENTARY", "REV LATCH"};
  const QStringList presetCopy = presetTargets();
  const QStringList songCopy = numbered(" SONG ", 99);
  const QStringList setCopy = numbered(" SET ", 40);
  // 172 items: the 170 tempos 40..209, then "PST" and "GLB".
  const QStringList songTempo = numbers(40, 209) << "PST" << "GLB";
};

const Lists& lists() {
  // The lists live until exit at fixed addresses, which the pointers stored by build depend on.
  static const Lists instance;
  return instance;
}

std::vector<ComboVocabulary> build() {
  const Lists& l = lists();
  std::vector<ComboVocabulary> all;
  // Stores the list's address, not a copy, so every list passed here must outlive the vector.
  auto add = [&all](const QString& combo, const QStringList& items) { all.push_back({combo, &items}); };
  // slot("Pc%1Msb_CmbBox", 2) gives "Pc2Msb_CmbBox".
  auto slot = [](const char* pattern, int s) { return QString::fromUtf8(pattern).arg(s); };

  add("BpmPSel_CmbBox", l.tempoSource);
  for (int s = 1; s <= 4; ++s) {
    add(slot("Pc%1Msb_CmbBox", s), l.numberOrOff);
    add(slot("Pc%1Lsb_CmbBox", s), l.numberOrOff);
    add(slot("Pc%1Num_CmbBox", s), l.programOrOff);
    add(slot("Cc%1Num_CmbBox", s), l.numberOrOff);
    add(slot("Cc%1Val_CmbBox", s), l.value);
  }
  for (int s = 1; s <= 4; ++s) {
    add(slot("Pc%1Ch_CmbBox", s), l.channel);
    add(slot("Cc%1Ch_CmbBox", s), l.channel);
  }
  add("BpmPBpm_CmbBox", l.presetTempo);
  for (const char* entry : kGlobalCcEntryNames) {
    // 11 entries times 3 fields make 33 names, from "CcL1Num_CmbBox" to "CcMTVOff_CmbBox".
    for (const char* field : {"Num", "VOn", "VOff"}) {
      add(QStringLiteral("Cc%1%2_CmbBox").arg(QLatin1String(entry), QLatin1String(field)), l.numberOrOff);
    }
  }
  for (const char* entry : kGlobalCcEntryNames) add(QStringLiteral("Cc%1Ch_CmbBox").arg(QLatin1String(entry)), l.channel);
  add("MidiInCh_CmbBox", l.midiInChannel);
  add("MidiOutThru_CmbBox", l.outThru);
  add("UtilOpMode_CmbBox", l.operateMode);
  add("UtilClickless_CmbBox", l.offOn);
  add("UtilMaxBankNum_CmbBox", l.maxBank);
  add("UtilLpOnMute_CmbBox", l.loopAssign);
  add("UtilDupPcSend_CmbBox", l.dupPcSend);
  add("UtilTempoSyncWith_CmbBox", l.tempoSyncWith);
  add("UtilTempoSyncTime_CmbBox", l.tempoSyncTime);
  add("UtilBpmDisplay_CmbBox", l.offOn);
  add("UtilGlobalPreset_CmbBox", l.globalPreset);
  add("UtilGroupselect_CmbBox", l.groupSelect);
  add("UtilSpillOver_CmbBox", l.loopAssign);
  add("UtilFs1_CmbBox", l.funcSwitch);
  add("UtilFs2_CmbBox", l.funcSwitch);
  add("PresetCopy_CmbBox", l.presetCopy);
  add("SongCopy_CmbBox", l.songCopy);
  add("SetCopy_CmbBox", l.setCopy);
  add("BpmSBpm_CmbBox", l.songTempo);
  return all;
}

}  // namespace

std::span<const ComboVocabulary> comboVocabularies() {
  static const std::vector<ComboVocabulary> all = build();
  return all;
}

const QStringList& vocabularyOf(const QString& combo) {
  for (const ComboVocabulary& entry : comboVocabularies()) {
    // A linear search; the first entry with the name wins.
    if (entry.combo == combo) return *entry.items;
  }
  // An unknown name gets this empty list, static so the returned reference stays valid.
  static const QStringList none;
  return none;
}

}  // namespace zubrak
