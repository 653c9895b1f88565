// The editable combo box every page uses, and the rules every combo handler and
// display routine follows:
// - the store runs when the user picks an item from the list (also the item
//   already shown) or commits typed text (Return, or focus leaving the box after
//   an edit); never per keystroke;
// - snapToItem() runs first: it selects the first item equal to the text, or
//   shows item 0 and selects it when no item equals the text;
// - display routines set the index with signals blocked (showItem*), then call
//   the change routine themselves.
#pragma once

#include <QComboBox>
#include <functional>

#include "state/module1.h"

namespace zubrak {

class EditCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit EditCombo(QWidget* parent = nullptr);

  // Runs when the user commits: snap to item, then `store`.
  void onCommit(std::function<void()> store);

  // Test and program hook: as if the user typed `text` and pressed Return.
  void commitText(const QString& text);
  // As if the user picked item `index` from the drop-down list.
  void pickItem(int index);

 signals:
  void committed();

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

// Snap to item on `combo`'s current text (exact comparison, case-sensitive).
void snapToItem(QComboBox* combo);

// Selects item `index` with signals blocked. Returns false, touching nothing,
// when the index has no item.
bool showItemOrKeep(QComboBox* combo, Integer index);
// As showItemOrKeep, but a missing item shows a blank (index -1, empty text).
bool showItemOrBlank(QComboBox* combo, Integer index);

}  // namespace zubrak
