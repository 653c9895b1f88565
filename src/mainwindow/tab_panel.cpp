#include "mainwindow/tab_panel.h"

#include <QProxyStyle>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace zubrak {
namespace {

// Tabs centred over the panel, as the desktop the editor was designed on draws
// them; it also keeps the tabs of TabPanel1 clear of the banner at its top left.
class CentredTabs : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_TabBar_Alignment) return Qt::AlignHCenter;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TabPanel::TabPanel(QWidget* parent) : QTabWidget(parent) {
  auto* style = new CentredTabs;
  style->setParent(this);
  setStyle(style);
}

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
