// The transfer commands of the main window (DUMP, LOAD, Update Firmware) and the
// port choosers' handlers, installed into its command hooks.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace zubrak {

class MidiStream;
class Window1;
class Window2;
class Window3;
class Window4;

// Lives as long as the main window (its child); holds the one instance of each
// transfer window while it runs.
class TransferCommands : public QObject {
  Q_OBJECT
 public:
  explicit TransferCommands(Window1& main);

  void ChooseMidiIn_PopMenu_Change();
  void ChooseMidiOut_PopMenu_Change();
  void DataDump_Action();
  void DataLoad_Action();
  void FileUpdate_Action();
  // Quitting: timers stopped and streams closed in every running window.
  void ShutdownTransfers();

  // The running window of each kind, or nullptr.
  Window2* window2() const;
  Window3* window3() const;
  Window4* window4() const;

 private:
  bool chosen(const char* chooser) const;
  // A new output stream opened on the chosen port; nullptr after showing
  // "OpenOutput returns " and the code.
  std::unique_ptr<MidiStream> openOutput();
  // Disables TabPanel1 and shows the running window, or a new one after its
  // open handler.
  template <class W>
  W* showWindow(QPointer<W>& window);

  Window1& main_;
  QPointer<Window2> window2_;
  QPointer<Window3> window3_;
  QPointer<Window4> window4_;
};

// Creates the main window's TransferCommands and fills its command hooks.
void installTransferCommands(Window1& window);

}  // namespace zubrak
