// The MIDI port choosers: a device is recorded only when the user picks a row
// from the opened list, since the first pick locks the chooser for the run. The
// wheel, arrow keys and letters on the closed chooser change nothing; the list
// opens with a click, Alt+Down, Alt+Up, F4 or Space. In the opened list, Return
// takes the highlighted row and nothing else: while no row is highlighted (as
// when the list opens before anything was chosen) it takes none, and the keys
// move as they would from the first row, but Down, which highlights it.
#pragma once

#include <QComboBox>

namespace zubrak {

class PortChooser : public QComboBox {
  Q_OBJECT
 public:
  explicit PortChooser(QWidget* parent = nullptr);

  // Test and program hook: as if the user picked row `row` from the opened
  // list (nothing when the row does not exist).
  void pickRow(int row);

  void showPopup() override;

 signals:
  // The user picked a row from the opened list.
  void picked();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keepCurrentRowHighlighted();
  void moveFromFirstRow(QKeyEvent* key);

  bool movingFromFirstRow_ = false;
};

}  // namespace zubrak
