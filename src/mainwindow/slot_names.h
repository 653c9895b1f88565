// Names of the slots that the control lists and the combo vocabularies share:
// the IA switches (slots 0..9) and the global CC entries (the switches, then MT).
#pragma once

namespace zubrak {

inline constexpr const char* kIaSwitchNames[] = {"L1", "L2", "L3", "L4", "L5", "F1", "F2", "C1", "C2", "C3"};
inline constexpr const char* kGlobalCcEntryNames[] = {"L1", "L2", "L3", "L4", "L5", "F1",
                                                      "F2", "C1", "C2", "C3", "MT"};

}  // namespace zubrak
