// The editable combo box every page uses, and the rules every combo handler and
// display routine follows:
// - the store runs when the user picks an item from the list (also the item
//   already shown) or commits typed text (Return, or focus leaving the box after
//   an edit); never per keystroke;
// - snapToItem() runs first: it selects the first item equal to the text, or
//   shows item 0 and selects it when no item equals the text; a combo box with
//   no items has nothing to snap to and stores nothing;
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

  // Runs when the user commits: snap to item, then `store` (one store per combo
  // box; a later call replaces it). `committed` is emitted after the store.
  void onCommit(std::function<void()> store);

  // Test and program hook: as if the user typed `text` and pressed Return.
  void commitText(const QString& text);
  // As if the user picked item `index` from the drop-down list (nothing when the
  // index has no item).
  void pickItem(int index);

  // The combo box's change routine as the user's commit runs it (snap, store,
  // `committed`); display routines call it after they set the box.
  void runChangeRoutine() { commit(); }

  // True while the text has been edited by the user and not yet committed.
  bool hasUncommittedEdit() const { return edited_; }
  // Forgets an edit in progress (display routines, after they set the box).
  void discardEdit() { edited_ = false; }
  // Commits an edit in progress exactly as focus leaving the box does. Menu
  // commands run it first: a menu opening takes the focus without a commit.
  void commitPendingEdit() {
    if (edited_) commit();
  }
  // Quitting: drops an edit in progress and the store, so that nothing is
  // stored once the window that owns the store is going away.
  void detachStore() {
    edited_ = false;
    store_ = nullptr;
  }

 signals:
  void committed();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void commit();

  std::function<void()> store_;
  bool edited_ = false;      // the user changed the text since the last commit
  bool inReturnKey_ = false;  // the base class may report Return as a pick: one commit only
};

// Snap to item on `combo`'s current text (exact comparison, case-sensitive).
void snapToItem(QComboBox* combo);

// Selects item `index` with signals blocked. Returns false when the index has
// no item: the box keeps its item, and an edit in progress goes back to it.
bool showItemOrKeep(QComboBox* combo, Integer index);
// As showItemOrKeep, but a missing item shows a blank (index -1, empty text).
bool showItemOrBlank(QComboBox* combo, Integer index);

}  // namespace zubrak
