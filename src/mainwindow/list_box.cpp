/*
 * ListBox is a QListWidget set to single selection, with a delegate that paints each cell grey.
 * The row helpers take row indexes and give -1 or an empty string where no row is selected or the
 * row does not exist. Selections made from code run with signals blocked, so handlers connected to
 * the list do not fire.
 */
#include "mainwindow/list_box.h"

#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace zubrak {
namespace {

// Every cell light grey; the style still draws the selection over it.
class GreyCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Set after the base call, so it replaces any background the model supplies.
    option->backgroundBrush = QColor(235, 235, 235);
  }
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setUniformItemSizes(true);
  setItemDelegate(new GreyCellDelegate(this));
}

int ListBox::selectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::selectRowQuietly(int row) {
  // The blocker lasts to the end of the function and so covers both the clear and the select path.
  const QSignalBlocker blocker(this);
  if (row < 0 || row >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void ListBox::setRowText(int row, const QString& text) {
  if (QListWidgetItem* cell = item(row)) cell->setText(text);
}

QString ListBox::rowText(int row) const {
  const QListWidgetItem* cell = item(row);
  return cell ? cell->text() : QString();
}

}  // namespace zubrak
