#include "mainwindow/tab_panel.h"

#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace zubrak {

TabPanel::TabPanel(QWidget* parent) : QTabWidget(parent) {}

QRect TabPanel::pageRect() const {
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

void TabPanel::placePages() {
  const QRect pages = pageRect();
  if (auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    stack->setGeometry(pages);
  }
  for (int i = 0; i < count(); ++i) widget(i)->setGeometry(0, 0, pages.width(), pages.height());
}

}  // namespace zubrak
