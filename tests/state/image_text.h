// Small helpers for the state tests: a fresh state with the default image, and
// reading or writing text at a record's bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "state/default_image.h"
#include "state/module1.h"

namespace zubrak::test {

inline std::unique_ptr<Module1> defaultState() {
  auto state = std::make_unique<Module1>();
  InitialLoad(*state);
  return state;
}

inline std::string textAt(const SettingsImage& image, int record, int byte, int width) {
  return std::string(image[record].begin() + byte, image[record].begin() + byte + width);
}

}  // namespace zubrak::test
