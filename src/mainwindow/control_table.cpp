// The one factory of every control of the main window.
#include "mainwindow/control_table.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include "mainwindow/character_limit.h"
#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"
#include "mainwindow/port_chooser.h"
#include "mainwindow/tab_panel.h"
#include "mainwindow/window1.h"

namespace zubrak {
namespace {

// A row with a null text gets an empty caption or initial text.
QString text(const ControlRow& row) { return row.text ? QString::fromUtf8(row.text) : QString(); }

QFont rowFont(const ControlRow& row) {
  return tableFont(row.fontPixels, (row.flags & kBold) != 0, (row.flags & kUnderline) != 0);
}

// The bits are tested as center, then right, then left, so a row with several alignment bits gets
// the first match; with none it gets the caller's fallback (left for labels, centred for text
// boxes).
Qt::Alignment horizontalAlignment(unsigned flags, Qt::Alignment fallback) {
  if (flags & kAlignCenter) return Qt::AlignHCenter;
  if (flags & kAlignRight) return Qt::AlignRight;
  if (flags & kAlignLeft) return Qt::AlignLeft;
  return fallback;
}

// Return pressed anywhere on a tab page (and not taken by the control that has
// the focus) presses that page's default button, as a dialog's would.
class DefaultButtonKey : public QObject {
 public:
  // The filter is a child of the page, so it is deleted together with the page.
  DefaultButtonKey(QWidget* page, QPushButton* button) : QObject(page), page_(page), button_(button) {
    page->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // A disabled button, or one hidden inside the page, lets Return go on as usual.
    if (!button_->isEnabled() || !button_->isVisibleTo(page_)) return false;
    button_->click();
    return true;
  }

 private:
  QWidget* page_;
  QPushButton* button_;
};

// The page of a top-level tab panel that holds `widget`, or nullptr.
QWidget* tabPageOf(Window1& window, QWidget* widget) {
  // A QTabWidget keeps its pages in an inner stack widget, so the panel is the grandparent of a
  // page. Only a panel placed directly on the content area counts, and the walk stops at the
  // content area.
  for (QWidget* w = widget; w && w != window.content(); w = w->parentWidget()) {
    QWidget* stack = w->parentWidget();
    auto* panel = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (panel && panel->parentWidget() == window.content() && panel->indexOf(w) >= 0) return w;
  }
  return nullptr;
}

QWidget* makeWidget(const ControlRow& row, QWidget* parent) {
  const unsigned flags = row.flags;
  switch (row.kind) {
    case ControlKind::TabPanel: {
      auto* panel = new TabPanel(parent);
      panel->tabBar()->setFont(rowFont(row));
      // For example, "Setup|Presets||Songs" gives three tabs; empty pieces are skipped.
      for (const QString& caption : text(row).split(u'|', Qt::SkipEmptyParts)) {
        panel->addTab(new QWidget, caption);
      }
      return panel;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(text(row), parent);
    case ControlKind::Label:
    case ControlKind::Canvas: {
      auto* label = new QLabel(text(row), parent);
      label->setAlignment(horizontalAlignment(flags, Qt::AlignLeft) | Qt::AlignVCenter);
      label->setWordWrap((flags & kMultiline) != 0);
      if (flags & kGreyText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(153, 153, 153));
        label->setPalette(palette);
      }
      return label;
    }
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(text(row), parent);
      edit->setAlignment(horizontalAlignment(flags, Qt::AlignHCenter));
      if (row.maxLength > 0) setCharacterLimit(edit, row.maxLength);
      edit->setReadOnly((flags & kReadOnly) != 0);
      return edit;
    }
    case ControlKind::ComboBox:
      return new EditCombo(parent);
    case ControlKind::ListBox:
      return new ListBox(parent);
    case ControlKind::CheckBox:
      return new QCheckBox(text(row), parent);
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text(row), parent);
      // With auto-default off, a focused button never becomes the default, so only kDefaultButton
      // rows react to Return.
      button->setAutoDefault(false);
      button->setDefault((flags & kDefaultButton) != 0);
      return button;
    }
    case ControlKind::PopupMenu:
      return new PortChooser(parent);
  }
  return nullptr;
}

// The widget that holds `row`'s control, or nullptr when it does not exist (yet).
QWidget* containerOf(Window1& window, const ControlRow& row) {
  // A null or empty parent name means the content area.
  if (!row.parent || !*row.parent) return window.content();
  auto* parent = window.control<QWidget>(QString::fromUtf8(row.parent));
  // The row's page index picks the tab page. An index out of range makes widget() return nullptr,
  // so createControls leaves the row out with a warning.
  if (auto* panel = qobject_cast<QTabWidget*>(parent)) return panel->widget(row.page);
  return parent;
}

}  // namespace

void createControls(Window1& window, std::span<const ControlRow> rows) {
  for (const ControlRow& row : rows) {
    // Containers are looked up by name at this point, so each container's row must come before the
    // rows of its children.
    QWidget* parent = containerOf(window, row);
    if (!parent) {
      qWarning("control %s left out: its container %s does not exist", row.name, row.parent);
      continue;
    }
    QWidget* widget = makeWidget(row, parent);
    widget->setObjectName(QString::fromUtf8(row.name));
    // A tab panel's row font is applied to its tab bar only, so the controls on its pages keep
    // their own fonts.
    if (row.kind != ControlKind::TabPanel) widget->setFont(rowFont(row));
    if (row.flags & kNoFocus || row.kind == ControlKind::Canvas) widget->setFocusPolicy(Qt::NoFocus);
    // The rows hold window coordinates. For example, a parent at (20, 40) and a row at (30, 50)
    // give the local position (10, 10).
    const QPoint origin = parent->mapTo(window.content(), QPoint(0, 0));
    widget->setGeometry(row.left - origin.x(), row.top - origin.y(), row.width, row.height);
    if (auto* panel = qobject_cast<TabPanel*>(widget)) panel->placePages();
    if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isDefault()) {
      // Only default buttons on a top-level tab page get the Return filter; one placed directly on
      // the content area gets none.
      if (QWidget* page = tabPageOf(window, button)) new DefaultButtonKey(page, button);
    }
  }
}

void setFocusOrder(Window1& window, std::span<const char* const> names) {
  QWidget* previous = nullptr;
  for (const char* name : names) {
    QWidget* widget = window.control<QWidget>(QString::fromUtf8(name));
    // An unknown name is skipped, and the chain links the next control found to the last one
    // found.
    if (!widget) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace zubrak
