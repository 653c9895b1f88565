/*
 * Builds the offscreen editor with createEditor only after state, dialogs and ports exist, because
 * the window is built on all three.
 */
#include "editor_fixture.h"

#include "mainwindow/editor.h"

namespace zubrak {

EditorFixture::EditorFixture(std::vector<std::optional<MidiDeviceInfo>> devices)
    : state(std::make_unique<Module1>()), ports(std::move(devices)) {
  window = createEditor(*state, dialogs, ports);
}

EditorFixture::~EditorFixture() = default;

}  // namespace zubrak
