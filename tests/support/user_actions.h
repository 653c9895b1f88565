// Acting on list boxes and text boxes the way the user does.
#pragma once

#include <QString>

class QLineEdit;

namespace zubrak {

class ListBox;

void userSelectRow(ListBox* list, int row);
void userClearSelection(ListBox* list);
void userDoubleClickRow(ListBox* list, int row);     // selects the row first, as the click does
void userDoubleClickSelected(ListBox* list);         // with the list's selection as it is
// Real mouse events (press, release, double-click, release) on a row in view.
void mouseDoubleClickRow(ListBox* list, int row);
void userType(QLineEdit* box, const QString& text);  // one key press and release per character
void userPressKey(QLineEdit* box, int key);          // press and release, no text

}  // namespace zubrak
