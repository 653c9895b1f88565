// The tab panel of the main window and of its pages. Controls are placed on a
// page by window coordinates before the window is ever shown, so the page's
// place inside the panel must be known then: the panel computes it with the same
// style rule Qt uses when it lays itself out, and puts its pages there at once.
#pragma once

#include <QTabWidget>

namespace zubrak {

class TabPanel : public QTabWidget {
  Q_OBJECT
 public:
  explicit TabPanel(QWidget* parent = nullptr);

  // Where the pages lie, in the panel's own coordinates.
  QRect pageRect() const;
  // Gives the page stack and every page their final geometry now.
  void placePages();
};

}  // namespace zubrak
