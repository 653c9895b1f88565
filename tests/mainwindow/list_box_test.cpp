/*
 * Tests ListBox. selectedRow reports the selection model, not the current row. selectRowQuietly
 * selects without emitting the selection or current-row signals and leaves nothing selected for an
 * out-of-range row. setRowText changes existing rows only. Every cell is painted light grey while
 * the selection stays visible.
 */
#include "mainwindow/list_box.h"

#include <QImage>
#include <gtest/gtest.h>

namespace zubrak {
namespace {

TEST(ListBox, SelectedRowComesFromTheSelectionModel) {
  ListBox list;
  list.addItems({"a", "b", "c"});
  EXPECT_EQ(list.selectedRow(), -1);
  // NoUpdate makes row 1 current without selecting it, so selectedRow stays -1.
  list.setCurrentRow(1, QItemSelectionModel::NoUpdate);  // current but not selected
  EXPECT_EQ(list.selectedRow(), -1);
  list.selectRowQuietly(2);
  EXPECT_EQ(list.selectedRow(), 2);
  list.selectRowQuietly(-1);
  EXPECT_EQ(list.selectedRow(), -1);
  // Row 3 does not exist among three rows, so nothing ends up selected.
  list.selectRowQuietly(3);  // no such row
  EXPECT_EQ(list.selectedRow(), -1);
}

TEST(ListBox, SelectsQuietlyAndRewritesOnlyExistingRows) {
  ListBox list;
  list.addItems(QStringList(4, QString()));
  int changes = 0;
  QObject::connect(&list, &QListWidget::itemSelectionChanged, [&changes] { ++changes; });
  QObject::connect(&list, &QListWidget::currentRowChanged, [&changes] { ++changes; });
  list.selectRowQuietly(0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(list.selectedRow(), 0);

  list.setRowText(3, " PRST4 : X");
  list.setRowText(4, "outside");
  list.setRowText(-1, "outside");
  EXPECT_EQ(list.count(), 4);
  EXPECT_EQ(list.rowText(3), " PRST4 : X");
  EXPECT_EQ(list.rowText(4), "");
  EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
}

TEST(ListBox, PaintsEveryCellLightGreyAndStillShowsTheSelection) {
  ListBox list;
  list.resize(200, 200);
  list.addItems(QStringList(3, QString()));
  list.selectRowQuietly(1);
  list.doItemsLayout();
  const QImage image = list.viewport()->grab().toImage();
  const QPoint plain = list.visualItemRect(list.item(0)).center();
  const QPoint selected = list.visualItemRect(list.item(1)).center();
  // The plain cell is painted 235 grey, while the selected cell shows a different colour.
  EXPECT_EQ(QColor(image.pixel(plain)), QColor(235, 235, 235));
  EXPECT_NE(QColor(image.pixel(selected)), QColor(235, 235, 235));
}

}  // namespace
}  // namespace zubrak
