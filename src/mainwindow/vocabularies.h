// The combo vocabularies: the fixed item list of every combo box of the main
// window, as plain data. The index of an item is the value the pages store, so
// the order of each list is part of the settings image's meaning.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace zubrak {

struct ComboVocabulary {
  QString combo;             // the combo box's name
  const QStringList* items;  // shared by every combo box of the same vocabulary
};

// All 93 combo boxes with their vocabularies, in fill order.
std::span<const ComboVocabulary> comboVocabularies();

// The vocabulary of the named combo box; an empty list for an unknown name.
const QStringList& vocabularyOf(const QString& combo);

}  // namespace zubrak
