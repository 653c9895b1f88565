#include "transfer/windows/transfer_commands.h"

#include <QComboBox>
#include <QStringList>
#include <QTabWidget>

#include "mainwindow/dialogs.h"
#include "mainwindow/window1.h"
#include "state/dump_packets.h"
#include "transfer/dump_messages.h"
#include "transfer/midi_ports.h"
#include "transfer/windows/data_dump_window.h"

namespace zubrak {
namespace {

constexpr const char* kMidiIn = "ChooseMidiIn_PopMenu";
constexpr const char* kMidiOut = "ChooseMidiOut_PopMenu";

const QString kSelectOut = QStringLiteral("Select a MIDI OUT device !!!");

QString lines(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// The chosen row's device id goes to `id`; the chooser then stays disabled.
void choosePort(Window1& main, const char* name, const Table<Integer, 100>& table, Integer& id) {
  auto* chooser = main.control<QComboBox>(QLatin1String(name));
  if (!chooser) return;
  const int row = chooser->currentIndex();
  if (row < 0 || row >= static_cast<int>(table.size())) return;
  id = table[static_cast<std::size_t>(row)];
  chooser->setEnabled(false);
}

template <class W>
W* running(const QPointer<W>& window) {
  return window && window->isRunning() ? window.data() : nullptr;
}

}  // namespace

TransferCommands::TransferCommands(Window1& main) : QObject(&main), main_(main) {
  setObjectName(QStringLiteral("TransferCommands"));
}

Window2* TransferCommands::window2() const { return running(window2_); }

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
  if (result == kPmNoError) return stream;
  main_.dialogs().message(QStringLiteral("OpenOutput returns ") + QString::number(result));
  return nullptr;
}

template <class W>
W* TransferCommands::showWindow(QPointer<W>& window) {
  if (QTabWidget* tabs = main_.TabPanel1()) tabs->setEnabled(false);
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
  const QString question = lines({QStringLiteral("The ZUBRAK must be in"),
                                  QStringLiteral("        SETUP->UTILITY->MIDI SYSEX DATA."),
                                  QStringLiteral("The ZUBRAK data will be changed."),
                                  QStringLiteral("Do you want to continue?")});
  if (main_.dialogs().askYesNo(question) != Answer::Yes) return;
  Module1& state = main_.state();
  MakeOutputFile(state);
  auto packets = DumpMessages(state.OutBuffer);
  auto output = openOutput();
  if (!output) return;
  showWindow(window2_)->handOver(std::move(output), std::move(packets));
}

void TransferCommands::ShutdownTransfers() {
  if (Window2* window = window2()) window->shutdown();
}

void installTransferCommands(Window1& window) {
  auto* commands = new TransferCommands(window);
  window.commands.ChooseMidiIn_PopMenu_Change = [commands] { commands->ChooseMidiIn_PopMenu_Change(); };
  window.commands.ChooseMidiOut_PopMenu_Change = [commands] { commands->ChooseMidiOut_PopMenu_Change(); };
  window.commands.DataDump_Action = [commands] { commands->DataDump_Action(); };
  window.commands.ShutdownTransfers = [commands] { commands->ShutdownTransfers(); };
}

}  // namespace zubrak
