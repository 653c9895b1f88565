// A whole editor built the way the program builds it (every page, the
// window-level controls, the commands, the open event), offscreen, with
// scripted dialogs and simulated MIDI devices.
//
//   class MyPageTest : public zubrak::EditorTest {};
//   TEST_F(MyPageTest, Something) { auto* box = combo("Pc1Ch_CmbBox"); ... state().SysExBuffer ... }
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

#include "fake_midi_ports.h"
#include "mainwindow/combo_box.h"
#include "mainwindow/list_box.h"
#include "mainwindow/window1.h"
#include "scripted_dialogs.h"
#include "state/module1.h"

namespace zubrak {

struct EditorFixture {
  // Builds the editor at once; give devices to list them in the port choosers.
  explicit EditorFixture(std::vector<std::optional<MidiDeviceInfo>> devices = {});
  ~EditorFixture();

  std::unique_ptr<Module1> state;
  ScriptedDialogs dialogs;
  FakeMidiPorts ports;
  std::unique_ptr<Window1> window;
};

class EditorTest : public ::testing::Test {
 protected:
  EditorFixture editor;

  Window1& window() { return *editor.window; }
  Module1& state() { return *editor.state; }
  ScriptedDialogs& dialogs() { return editor.dialogs; }
  FakeMidiPorts& ports() { return editor.ports; }

  // Controls by name; a missing control fails the test (and returns nullptr).
  template <class T = QWidget>
  T* control(const char* name) {
    T* widget = editor.window->control<T>(QString::fromUtf8(name));
    if (!widget) ADD_FAILURE() << "no control " << name;
    return widget;
  }
  EditCombo* combo(const char* name) { return control<EditCombo>(name); }
  ListBox* list(const char* name) { return control<ListBox>(name); }
  QLineEdit* textBox(const char* name) { return control<QLineEdit>(name); }
  QCheckBox* checkBox(const char* name) { return control<QCheckBox>(name); }
  QLabel* label(const char* name) { return control<QLabel>(name); }
};

}  // namespace zubrak
