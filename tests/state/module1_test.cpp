/*
 * Checks that a new Module1 has firmware buffers of kFirmwareLastRecord + 1 entries, all zero, and
 * that the last byte of the last record can be written and read back.
 */
#include "state/module1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace zubrak {
namespace {

TEST(Module1, FirmwareBuffersStartAllZeroAtTheirBounds) {
  auto state = std::make_unique<Module1>();
  ASSERT_EQ(state->FirmwareBuffer.size(), std::size_t{kFirmwareLastRecord + 1});
  ASSERT_EQ(state->FirmwareRow.size(), std::size_t{kFirmwareLastRecord + 1});
  EXPECT_TRUE(std::all_of(state->FirmwareBuffer.begin(), state->FirmwareBuffer.end(),
                          [](const FirmwareRecord& record) { return record == FirmwareRecord{}; }));
  EXPECT_TRUE(std::all_of(state->FirmwareRow.begin(), state->FirmwareRow.end(), [](Integer v) { return v == 0; }));
  // Index kFirmwareLastRecord and byte kFirmwareRecordSize - 1 must lie inside the buffer.
  state->FirmwareBuffer[kFirmwareLastRecord][kFirmwareRecordSize - 1] = 0xF7;
  EXPECT_EQ(state->FirmwareBuffer[kFirmwareLastRecord][kFirmwareRecordSize - 1], 0xF7);
}

}  // namespace
}  // namespace zubrak
