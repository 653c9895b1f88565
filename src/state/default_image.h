// The default settings image: what the editor starts with and File > New restores.
#pragma once

#include "state/module1.h"

namespace zubrak {

// Writes every byte of records 0..511 of image with the default contents; each
// record is written whole, so the result does not depend on what image held.
void WriteDefaultImage(SettingsImage& image);

// SysExBuffer gets the default image and SysExBufferOld the same bytes. Nothing
// else in state is touched (no flag, cache, selection or copy target).
void InitialLoad(Module1& state);

}  // namespace zubrak
