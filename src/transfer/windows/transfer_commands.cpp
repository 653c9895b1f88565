/*
 * Binds the main window's transfer commands: the port choosers store the picked device id, and
 * DUMP, LOAD and firmware update each check the chosen ports, ask or read what they need, open
 * MIDI streams and hand them to a transfer window. installTransferCommands makes one
 * TransferCommands, a child of the main window, and routes the window's command hooks to its
 * methods. Every action ends in showWindow, which disables TabPanel1 and either reuses the window
 * held in its QPointer while it still runs or makes a new one and runs its Event_Open. A QPointer
 * goes null once its window is deleted, and running() also treats an ended window as absent.
 */
#include "transfer/windows/transfer_commands.h"

#include <QComboBox>
#include <QStringList>
#include <QTabWidget>

#include "mainwindow/dialogs.h"
#include "mainwindow/window1.h"
#include "state/dump_packets.h"
#include "transfer/dump_messages.h"
#include "transfer/firmware_file.h"
#include "transfer/midi_ports.h"
#include "transfer/windows/data_dump_window.h"
#include "transfer/windows/data_load_window.h"
#include "transfer/windows/update_firmware_window.h"

namespace zubrak {
namespace {

// Object names of the two port choosers, looked up in the main window by chosen() and
// choosePort().
constexpr const char* kMidiIn = "ChooseMidiIn_PopMenu";
constexpr const char* kMidiOut = "ChooseMidiOut_PopMenu";

const QString kSelectOut = QStringLiteral("Select a MIDI OUT device !!!");
const QString kSyxFiles = QStringLiteral("Syx File (*.syx)");
// These two lines open both the DUMP and the LOAD question.
const QString kMustBeIn = QStringLiteral("The ZUBRAK must be in");
const QString kMenuPath = QStringLiteral("        SETUP->UTILITY->MIDI SYSEX DATA.");
const QString kContinue = QStringLiteral("Do you want to continue?");

// Joins the parts with newlines for a multi-line dialog, e.g. {"A", "B"} gives "A\nB".
QString lines(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// The chosen row's device id goes to `id`; the chooser then stays disabled.
void choosePort(Window1& main, const char* name, const Table<Integer, 100>& table, Integer& id) {
  auto* chooser = main.control<QComboBox>(QLatin1String(name));
  if (!chooser) return;
  const int row = chooser->currentIndex();
  // A row outside the table, including -1 when nothing is selected, leaves id unchanged and the
  // chooser enabled.
  if (row < 0 || row >= static_cast<int>(table.size())) return;
  id = table[static_cast<std::size_t>(row)];
  chooser->setEnabled(false);
}

template <class W>
W* running(const QPointer<W>& window) {
  // A window that has ended but is not yet deleted counts as absent, so showWindow makes a fresh
  // one rather than reviving it.
  return window && window->isRunning() ? window.data() : nullptr;
}

}  // namespace

// As a child of the main window it is deleted with it, so the pointer captured by the hooks lives
// as long as the hooks do.
TransferCommands::TransferCommands(Window1& main) : QObject(&main), main_(main) {
  setObjectName(QStringLiteral("TransferCommands"));
}

Window2* TransferCommands::window2() const { return running(window2_); }
Window3* TransferCommands::window3() const { return running(window3_); }
Window4* TransferCommands::window4() const { return running(window4_); }

// Only checks that a row is selected; it does not check that choosePort stored an id for it.
bool TransferCommands::chosen(const char* name) const {
  const auto* chooser = main_.control<QComboBox>(QLatin1String(name));
  return chooser && chooser->currentIndex() >= 0;
}

void TransferCommands::ChooseMidiIn_PopMenu_Change() {
  choosePort(main_, kMidiIn, main_.state().MidiInCnt, main_.state().MidiInID);
}

void TransferCommands::ChooseMidiOut_PopMenu_Change() {
  choosePort(main_, kMidiOut, main_.state().MidiOutCnt, main_.state().MidiOutID);
}

std::unique_ptr<MidiStream> TransferCommands::openOutput() {
  auto stream = main_.ports().NewStream();
  const int result = stream->OpenOutput(static_cast<int>(main_.state().MidiOutID),
                                        kOutputBufferSize, kOutputLatency);
  // On failure the unopened stream is destroyed as the function returns nullptr.
  if (result == kPmNoError) return stream;
  main_.dialogs().message(QStringLiteral("OpenOutput returns ") + QString::number(result));
  return nullptr;
}

template <class W>
W* TransferCommands::showWindow(QPointer<W>& window) {
  // endTransfer in the transfer window enables the tab panel again.
  if (QTabWidget* tabs = main_.TabPanel1()) tabs->setEnabled(false);
  // Event_Open runs only for a new window; a running one is just shown again with its state kept.
  if (!running(window)) {
    window = new W(main_);
    window->Event_Open();
  }
  window->show();
  return window.data();
}

void TransferCommands::DataDump_Action() {
  if (!chosen(kMidiOut)) {
    main_.dialogs().message(kSelectOut);
    return;
  }
  const QString question =
      lines({kMustBeIn, kMenuPath, QStringLiteral("The ZUBRAK data will be changed."), kContinue});
  // Any answer but Yes stops before the output file is built.
  if (main_.dialogs().askYesNo(question, Answer::Yes) != Answer::Yes) return;
  Module1& state = main_.state();
  // The output file is rebuilt into state.OutBuffer and turned into packets before the port is
  // opened, so a failed open still leaves the buffer rebuilt.
  MakeOutputFile(state);
  auto packets = DumpMessages(state.OutBuffer);
  auto output = openOutput();
  if (!output) return;
  // The stream and the packets move into the window, which owns them from here.
  showWindow(window2_)->handOver(std::move(output), std::move(packets));
}

void TransferCommands::DataLoad_Action() {
  Module1& state = main_.state();
  // SysExChange runs before the port check, so it happens even when LOAD stops at the message.
  SysExChange(state);
  if (!chosen(kMidiOut) || !chosen(kMidiIn)) {
    main_.dialogs().message(QStringLiteral("Select a MIDI IN / OUT device !!!"));
    return;
  }
  QStringList question{kMustBeIn, kMenuPath};
  // The extra warning appears only when ChangeCheck is 1.
  if (state.ChangeCheck == 1) question << QStringLiteral("The current edit will be changed.");
  question << kContinue;
  if (main_.dialogs().askYesNo(lines(question), Answer::Yes) != Answer::Yes) return;
  auto input = main_.ports().NewStream();
  const int result = input->OpenInput(static_cast<int>(state.MidiInID), kInputBufferSize);
  if (result != kPmNoError) {
    main_.dialogs().message(QStringLiteral("OpenInput returns ") + QString::number(result));
    return;
  }
  // The input is filtered before the output is opened; if openOutput fails, the input stream is
  // destroyed on return.
  input->SetFilter(kSysExOnlyFilter);
  auto output = openOutput();
  if (!output) return;
  showWindow(window3_)->handOver(std::move(input), std::move(output));
}

void TransferCommands::FileUpdate_Action() {
  if (!chosen(kMidiOut)) {
    main_.dialogs().message(kSelectOut);
    return;
  }
  const QString path = main_.dialogs().openFileName(kSyxFiles);
  // An empty path, as when the file dialog is cancelled, ends quietly.
  if (path.isEmpty()) return;
  FirmwareFile file = ReadFirmwareFile(path);
  switch (file.status) {
    case FirmwareStatus::Ok:
      break;
    // Missing ends with no message, unlike Unreadable and Invalid.
    case FirmwareStatus::Missing:
      return;
    case FirmwareStatus::Unreadable:
      main_.dialogs().message(QStringLiteral("The firmware file can't be read."));
      return;
    case FirmwareStatus::Invalid:
      main_.dialogs().message(QStringLiteral("Invalid Data !!!"));
      return;
  }
  // The firmware goes into the state before the port is opened, so a failed open still leaves it
  // stored.
  StoreFirmware(file, main_.state());
  auto output = openOutput();
  if (!output) return;
  showWindow(window4_)->handOver(std::move(output), std::move(file.records));
}

void TransferCommands::ShutdownTransfers() {
  // Each window is shut down only if it still runs.
  if (Window2* window = window2()) window->shutdown();
  if (Window3* window = window3()) window->shutdown();
  if (Window4* window = window4()) window->shutdown();
}

void installTransferCommands(Window1& window) {
  // The hooks capture this raw pointer; the main window owns the object as its parent.
  auto* commands = new TransferCommands(window);
  window.commands.ChooseMidiIn_PopMenu_Change = [commands] { commands->ChooseMidiIn_PopMenu_Change(); };
  window.commands.ChooseMidiOut_PopMenu_Change = [commands] { commands->ChooseMidiOut_PopMenu_Change(); };
  window.commands.DataDump_Action = [commands] { commands->DataDump_Action(); };
  window.commands.DataLoad_Action = [commands] { commands->DataLoad_Action(); };
  window.commands.FileUpdate_Action = [commands] { commands->FileUpdate_Action(); };
  window.commands.ShutdownTransfers = [commands] { commands->ShutdownTransfers(); };
}

}  // namespace zubrak
