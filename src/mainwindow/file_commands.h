// File > New, Open and Save As on settings files (".syx"). They pack and unpack
// through buffers of their own, so a running DUMP or LOAD keeps its data.
#pragma once

#include <QString>

namespace zubrak {

class Window1;

// The only filter of the open and save dialogs.
inline const QString kSettingsFileFilter = QStringLiteral("Syx File (*.syx)");
inline const QString kSavePrompt = QStringLiteral(" Do you want to save?");
inline const QString kInvalidData = QStringLiteral("Invalid Data !!!");

// Menu handlers: New and Open offer to save unsaved edits first.
bool FileNew_Action(Window1& window);
bool FileOpen_Action(Window1& window);
bool FileSaveAs_Action(Window1& window);

// The commands themselves. MenuSaveAs returns true when the file was written.
void MenuNew(Window1& window);
void MenuOpen(Window1& window);
bool MenuSaveAs(Window1& window);

}  // namespace zubrak
