// The port choosers record the device of a row the user picks from the opened
// list and then stay locked; nothing else on a closed chooser picks a row.
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "support/user_actions.h"
#include "transfer_fixture.h"

namespace zubrak {
namespace {

// The editor started on `ports`, with no device chosen yet.
class ChooserTest : public TransferTest {
 protected:
  void startOn(std::vector<SimulatedDevice::Port> ports) {
    device.ports = std::move(ports);
    TransferTest::SetUp();
    state.MidiInID = -1;
    state.MidiOutID = -1;
  }
};

class PortChoosers : public ChooserTest {
 protected:
  void SetUp() override {
    // 0: input "A", 1: output "B", 2: both "C", 3: no information, 4: both "D"
    startOn({{MidiDeviceInfo{"A", true, false}, 0},
             {MidiDeviceInfo{"B", false, true}, 0},
             {MidiDeviceInfo{"C", true, true}, 0},
             {std::nullopt, 0},
             {MidiDeviceInfo{"D", true, true}, 0}});
  }
};

TEST_F(PortChoosers, APickFromTheOpenedListRecordsTheDeviceIdAndLocks) {
  showActive(window.get());  // the choosers can take the focus
  struct Case {
    const char* chooser;
    bool byMouse;  // else Alt+Down, Down to the row, Return
    int row;
    Integer Module1::*id;
    Integer expected;
  } cases[] = {{"ChooseMidiIn_PopMenu", false, 1, &Module1::MidiInID, 2},
               {"ChooseMidiOut_PopMenu", true, 2, &Module1::MidiOutID, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chooser);
    PortChooser* box = chooser(c.chooser);
    ASSERT_TRUE(box->isEnabled());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << "Alt+Down opens the list";
    if (c.byMouse) {
      const QRect rect = list->visualRect(list->model()->index(c.row, 0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    } else {
      for (int i = 0; i < 5 && list->currentIndex().row() < c.row; ++i) QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
    }
    EXPECT_EQ(state.*c.id, c.expected);
    EXPECT_EQ(box->currentIndex(), c.row);
    EXPECT_FALSE(box->isEnabled());
  }
}

TEST_F(PortChoosers, WheelArrowsAndLettersOnAClosedChooserPickNothing) {
  showActive(window.get());  // the choosers can take the focus
  PortChooser* box = chooser("ChooseMidiIn_PopMenu");
  const QPointF at = QRectF(box->rect()).center();
  QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &wheel);  // over the chooser without the focus

  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_D);  // "D" is a row
  QApplication::sendEvent(box, &wheel);

  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(state.MidiInID, -1);
}

TEST_F(PortChoosers, NoChosenRowChangesNothing) {
  window->commands.ChooseMidiIn_PopMenu_Change();  // nothing chosen there
  EXPECT_EQ(state.MidiInID, -1);
  EXPECT_TRUE(chooser("ChooseMidiIn_PopMenu")->isEnabled());
}

// The opened list takes only the row it shows highlighted, and shows none
// until the user moves onto one. Until then its keys move as from the first
// row, but Down, which highlights the first row itself.
class OpenedPortList : public ChooserTest {
 protected:
  void SetUp() override {
    // MIDI OUT lists all four; MIDI IN lists Alpha and ZUBRAK MIDI.
    startOn({{MidiDeviceInfo{"Alpha", true, true}, 0},
             {MidiDeviceInfo{"ZUBRAK MIDI", true, true}, 0},
             {MidiDeviceInfo{"Omega", false, true}, 0},
             {MidiDeviceInfo{"Beta", false, true}, 0}});
    showActive(window.get());
    out()->setFocus();
  }
  PortChooser* out() { return chooser("ChooseMidiOut_PopMenu"); }
  PortChooser* in() { return chooser("ChooseMidiIn_PopMenu"); }
  QAbstractItemView* list() { return out()->view(); }
  // The widget that gets the user's keys: the opened list while it is open.
  QWidget* keys() { return QApplication::focusWidget(); }
  // The highlighted rows' names, joined by ", ".
  static std::string highlighted(PortChooser* box) {
    QStringList rows;
    for (const QModelIndex& row : box->view()->selectionModel()->selectedIndexes()) rows << row.data().toString();
    return rows.join(", ").toStdString();
  }
  std::string highlighted() { return highlighted(out()); }
  // F4 on the focused chooser: its list opens with nothing highlighted.
  void openWithF4(PortChooser* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(box->view()->isVisible());
    ASSERT_EQ(keys(), box->view()) << "the opened list gets the keys";
    ASSERT_EQ(highlighted(box), "");
  }
};

TEST_F(OpenedPortList, ReturnTakesOnlyTheHighlightedRow) {
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {{"F4", Qt::Key_F4, {}},
               {"Space", Qt::Key_Space, {}},
               {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
               {"Alt+Up", Qt::Key_Up, Qt::AltModifier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTest::keyClick(out(), c.key, c.modifiers);
    ASSERT_TRUE(list()->isVisible()) << "opens the list";
    ASSERT_EQ(keys(), list()) << "the opened list gets the keys";
    EXPECT_EQ(highlighted(), "");

    QTest::keyClick(keys(), Qt::Key_Return);  // nothing highlighted: nothing taken
    EXPECT_EQ(state.MidiOutID, -1);
    EXPECT_EQ(out()->currentIndex(), -1);
    EXPECT_TRUE(out()->isEnabled());
    EXPECT_TRUE(list()->isVisible()) << "the list stays open for a row to be chosen";

    QTest::keyClick(keys(), Qt::Key_Escape);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(state.MidiOutID, -1);
    EXPECT_TRUE(out()->isEnabled());
  }

  QTest::keyClick(out(), Qt::Key_Down, Qt::AltModifier);
  QTest::keyClick(keys(), Qt::Key_Down);
  EXPECT_EQ(highlighted(), "Alpha") << "the first Down highlights the first row";
  QTest::keyClick(keys(), Qt::Key_Return);
  EXPECT_EQ(state.MidiOutID, 0) << "Alpha";
  EXPECT_EQ(out()->currentText(), "Alpha");
  EXPECT_FALSE(out()->isEnabled());
}

TEST_F(OpenedPortList, TheFirstKeyMovesAsFromTheFirstRow) {
  const struct Case {
    const char* what;
    Qt::Key key;
    const char* highlights;
  } cases[] = {{"End", Qt::Key_End, "Beta"},
               {"PageDown", Qt::Key_PageDown, "Beta"},
               {"Home", Qt::Key_Home, "Alpha"},
               {"PageUp", Qt::Key_PageUp, "Alpha"},
               {"Up", Qt::Key_Up, "Alpha"},
               {"Down", Qt::Key_Down, "Alpha"},
               {"O", Qt::Key_O, "Omega"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openWithF4(out());
    QTest::keyClick(keys(), c.key);
    EXPECT_EQ(highlighted(), c.highlights);
    QTest::keyClick(keys(), Qt::Key_Escape);
    EXPECT_EQ(state.MidiOutID, -1) << "Escape records nothing";
    EXPECT_TRUE(out()->isEnabled());
  }
}

TEST_F(OpenedPortList, EndOrPageDownThenReturnPicksTheLastRow) {
  const struct Case {
    const char* what;
    Qt::Key key;
    Integer Module1::*id;
    Integer expectedId;
    const char* picked;
  } cases[] = {{"MIDI OUT, End", Qt::Key_End, &Module1::MidiOutID, 3, "Beta"},
               {"MIDI IN, PageDown", Qt::Key_PageDown, &Module1::MidiInID, 1, "ZUBRAK MIDI"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PortChooser* box = c.id == &Module1::MidiOutID ? out() : in();
    openWithF4(box);
    QTest::keyClick(keys(), c.key);
    QTest::keyClick(keys(), Qt::Key_Return);
    EXPECT_EQ(state.*c.id, c.expectedId);
    EXPECT_EQ(box->currentText(), c.picked);
    EXPECT_FALSE(box->isEnabled()) << "locked for the run";
  }
}

}  // namespace
}  // namespace zubrak
