// Acting on list boxes and text boxes the way the user does.
#pragma once

#include <QString>

class QLineEdit;
class QMainWindow;
class QWidget;

namespace zubrak {

class EditCombo;
class ListBox;

void userSelectRow(ListBox* list, int row);
void userClearSelection(ListBox* list);
void userDoubleClickRow(ListBox* list, int row);     // selects the row first, as the click does
void userDoubleClickSelected(ListBox* list);         // with the list's selection as it is
// Real mouse events (press, release, double-click, release) on a row in view.
void mouseDoubleClickRow(ListBox* list, int row);
void userType(QLineEdit* box, const QString& text);  // one key press and release per character (code point)
void userPressKey(QLineEdit* box, int key);          // press and release, no text

// Shows `window` as the active window, so that its controls can take the focus.
void showActive(QWidget* window);
// Focuses `combo`, selects its text and types `text` over it with real key
// events; nothing commits the edit.
void userTypeOver(EditCombo* combo, const QString& text);
// Real mouse clicks: the menu bar's menu that holds the item named `item`,
// then the item in the opened menu.
void userChooseMenuItem(QMainWindow& window, const char* item);

}  // namespace zubrak
