// Every window from its layout tables: the main window with all its pages, INFO,
// DATA DUMP, DATA LOAD and UPDATE FIRMWARE. Each control's font has the pixel size
// its row gives, in the application font's family, and every label and group-box
// caption fits its box in that font.
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <span>

#include "mainwindow/application_font.h"
#include "mainwindow/control_table.h"
#include "mainwindow/info_window.h"
#include "mainwindow/window_controls.h"
#include "pages/global/global_layout.h"
#include "pages/preset/preset_layout.h"
#include "pages/songset/songset_layout.h"
#include "support/user_actions.h"
#include "transfer/transfer_fixture.h"

namespace zubrak {
namespace {

// One row of any window's table: where its control lives and what the row gives.
struct TableRow {
  const QWidget* window;
  const char* name;
  const char* text;
  int fontPixels;
};

// Whether `text` shows whole in `label`'s own font: on one line, or for a
// word-wrapped label on as many lines as its height holds.
bool fitsLabel(const QLabel* label, const QString& text) {
  const QFontMetrics metrics(label->font());
  if (label->wordWrap()) {
    const QRect need =
        metrics.boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
    return need.width() <= label->width() && need.height() <= label->height();
  }
  return metrics.horizontalAdvance(text) <= label->width() && metrics.height() <= label->height();
}

// Whether the caption lies inside the box where the style draws it.
bool fitsCaption(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  const QRect caption =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  return box->rect().contains(caption);
}

void expectShownWhole(const TableRow& row) {
  SCOPED_TRACE(row.window->objectName().toStdString() + " " + row.name);
  const auto* control = row.window->findChild<QWidget*>(QLatin1String(row.name));
  ASSERT_NE(control, nullptr);
  const auto* tabs = qobject_cast<const QTabWidget*>(control);
  const QFont font = tabs ? tabs->tabBar()->font() : control->font();
  EXPECT_EQ(font.pixelSize(), row.fontPixels > 0 ? row.fontPixels : kDefaultFontPixels);
  EXPECT_EQ(font.family(), QApplication::font().family());
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    for (const QString& text : {QString::fromUtf8(row.text), label->text()})
      EXPECT_TRUE(fitsLabel(label, text)) << text.toStdString();
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
    EXPECT_TRUE(fitsCaption(box)) << box->title().toStdString();
  }
}

class WindowFonts : public TransferTest {
 protected:
  QTemporaryDir dir;
};

TEST_F(WindowFonts, EveryTextAtItsTablesSizeFitsItsBox) {
  const std::span<const ControlRow> mainTables[] = {presetPageRows(), globalPageRows(), songPageLayout(),
                                                    setPageLayout(), windowControlsLayout()};
  std::vector<TableRow> rows;
  for (auto table : mainTables) {
    for (const ControlRow& row : table) {
      // Full title boxes: their counters show their widest text ("12 / 12 ").
      if (row.kind == ControlKind::TextBox && row.maxLength > 0)
        userType(window->control<QLineEdit>(QLatin1String(row.name)), QString(row.maxLength, u'A'));
      rows.push_back({window->content(), row.name, row.text, row.fontPixels});
    }
  }
  HelpInfo_Action(*window);
  const Window5* info = openInfoWindow(*window);
  ASSERT_NE(info, nullptr);
  for (const ControlRow& row : infoWindowLayout()) rows.push_back({info, row.name, row.text, row.fontPixels});
  for (const TransferWindow* w : openEveryWindow(dir)) {
    ASSERT_NE(w, nullptr);
    for (const TransferControl& row : w->form().controls)
      if (row.kind != TransferControlKind::Timer) rows.push_back({w, row.name, row.text, row.fontPixels});
  }
  for (const TableRow& row : rows) expectShownWhole(row);
}

TEST(ApplicationFont, LiberationSansWhereInstalledElseTheDefaultStays) {
  QFont fallback = QApplication::font();
  fallback.setFamilies({QStringLiteral("DejaVu Sans")});
  fallback.setPixelSize(13);
  const QFont chosen = applicationFont(fallback);
  EXPECT_EQ(chosen.family(), "Liberation Sans");
  EXPECT_EQ(chosen.pixelSize(), 13);
  EXPECT_EQ(applicationFont(fallback, QStringLiteral("No Such Family")), fallback);
  // The tests run in the font the program runs in.
  EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
}

}  // namespace
}  // namespace zubrak
