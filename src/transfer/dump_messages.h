// What DATA DUMP sends and shows.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "state/module1.h"
#include "transfer/message_sender.h"

namespace zubrak {

inline constexpr int kDumpBarMaximum = 505;
inline constexpr int kDumpStartMs = 1000;  // Timer1: the first packet after a second
inline constexpr int kDumpTickMs = 20;     // Timer2: one packet per tick

// The 2048 dump packets of `stream` (the packed image, at least kDumpSize
// bytes) as messages. A data byte above 127 would break the message on the
// wire, so it goes out with bit 7 cleared; the stream itself is not changed.
std::vector<Message> DumpMessages(std::span<const Byte> stream);

// Bar and label before packet `sendCnt` goes out. The bar's value passes its
// maximum for the last packets (a full bar).
inline int DumpBarValue(int sendCnt) { return sendCnt / 4; }
inline int DumpPercent(int sendCnt) { return std::min(sendCnt / 20, 100); }

}  // namespace zubrak
