// The transfers on PortMidi as installed: on these machines there may be no MIDI
// device at all, so what is listed is compared with what PortMidi lists, and a
// device id past the last one gives PortMidi's own refusal.
#include <gtest/gtest.h>
#include <portmidi.h>

#include <QComboBox>
#include <QSignalBlocker>

#include "mainwindow/editor.h"
#include "mainwindow/port_chooser.h"
#include "mainwindow/window1.h"
#include "support/scripted_dialogs.h"
#include "transfer/portmidi_ports.h"

namespace zubrak {
namespace {

TEST(PortMidiStream, RefusesADeviceIdPastTheLastAndStaysUnopened) {
  PortMidiPorts ports;
  ports.Initialize();
  const int past = ports.CountDevices();
  auto output = ports.NewStream();
  EXPECT_EQ(output->OpenOutput(past, kOutputBufferSize, kOutputLatency), kPmInvalidDeviceId);
  EXPECT_FALSE(output->IsOpen());
  EXPECT_EQ(output->WriteSysEx(0, MakeMessageBlock(std::vector<std::uint8_t>{0xF0, 0xF7})),
            kPmBadPtr);
  auto input = ports.NewStream();
  EXPECT_EQ(input->OpenInput(past, kInputBufferSize), kPmInvalidDeviceId);
  MidiEvent event;
  EXPECT_EQ(input->Poll(), kPmBadPtr);
  EXPECT_EQ(input->Read(event), kPmBadPtr);
  input->Close();  // harmless on an unopened stream
}

TEST(PortMidiEditor, ChoosersListWhatPortMidiListsAndAnOpenFailureShowsItsCode) {
  auto state = std::make_unique<Module1>();
  ScriptedDialogs dialogs;
  PortMidiPorts ports;
  auto window = createEditor(*state, dialogs, ports);
  auto* in = window->control<QComboBox>(QStringLiteral("ChooseMidiIn_PopMenu"));
  auto* out = window->control<PortChooser>(QStringLiteral("ChooseMidiOut_PopMenu"));
  const int devices = Pm_CountDevices();
  int inputs = 0, outputs = 0;
  for (int id = 0; id < devices; ++id)
    if (const PmDeviceInfo* info = Pm_GetDeviceInfo(id)) {
      inputs += info->input ? 1 : 0;
      outputs += info->output ? 1 : 0;
    }
  EXPECT_EQ(in->count(), std::min(inputs, 101));
  EXPECT_EQ(out->count(), std::min(outputs, 101));

  // A row that stands for a device past the last one PortMidi lists.
  {
    const QSignalBlocker blocker(out);
    out->addItem(QStringLiteral("gone"));
  }
  const int row = out->count() - 1;
  state->MidiOutCnt[static_cast<std::size_t>(row)] = devices;
  out->pickRow(row);
  ASSERT_EQ(state->MidiOutID, devices);
  dialogs.answers.push_back(Answer::Yes);
  window->commands.DataDump_Action();
  EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("OpenOutput returns -9999")});
  EXPECT_TRUE(window->TabPanel1()->isEnabled());
}

}  // namespace
}  // namespace zubrak
