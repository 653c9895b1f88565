// The list box every page uses: one column, single selection, every cell light
// grey (235, 235, 235) with the selection still drawn, a fixed number of rows.
#pragma once

#include <QListWidget>

namespace zubrak {

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);

  // The selected row from the selection model, or -1 when none is selected.
  int selectedRow() const;
  // Selects `row` (or clears the selection for -1) with signals blocked.
  void selectRowQuietly(int row);
  // Rewrites the text of an existing row; rows outside the list are ignored.
  void setRowText(int row, const QString& text);
  QString rowText(int row) const;
};

}  // namespace zubrak
