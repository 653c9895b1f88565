// Dump packets: the one form in which the settings image leaves and enters the
// program (settings files, DATA DUMP, DATA LOAD). Packet n (42 bytes) is F0, the
// manufacturer identifier, 00 07 7F, n as a 7-bit pair, bytes 32q..32q+31 of
// record r (r = n / 4, q = n % 4) and F7; 2048 packets back to back make the stream.
//
// The byte-level routines take the buffers they work on, so the file commands and
// each transfer window can use buffers of their own; the routines named after the
// program's steps (MakeOutputFile, CheckInput, ArrangeData, SysExChange) run them
// on Module1's buffers.
#pragma once

#include <array>
#include <span>

#include "state/module1.h"

namespace zubrak {

// F0, the manufacturer identifier, 00, 07, 7F: bytes 0..6 of every dump packet.
std::array<Byte, 7> DumpPacketHeader();

// Packing. PackImage rewrites packets 0..2047, bytes 0..41; the image is only read.
// Packet n (0..2047) into packet[0..41]; false, writing nothing, when n is out of
// range or packet holds fewer than 42 bytes.
bool PackPacket(const SettingsImage& image, int n, std::span<Byte> packet);
void PackImage(const SettingsImage& image, PacketGrid& packets);
// Packet n, byte i goes to stream[42n + i]; false, writing nothing, when stream
// holds fewer than kDumpSize bytes.
bool FlattenPackets(const PacketGrid& packets, std::span<Byte> stream);

// Unpacking, in the order CheckInput runs them.
// packets(n, i) = stream[42n + i]; false, writing nothing, when stream holds
// fewer than kDumpSize bytes.
bool SplitStream(std::span<const Byte> stream, PacketGrid& packets);
// Records 0..511 of staging, whole, from the data bytes of packets 0..2047.
void UnpackPackets(const PacketGrid& packets, SettingsImage& staging);
// Every title byte below 32 or above 125 becomes 32 (records 0..360 bytes
// 112..123, records 361..499 bytes 48..59, records 500 and 501 whole).
void BlankBadTitleBytes(SettingsImage& staging);
// True when packet (>= 42 bytes) has the header, the F7 and the number n.
bool PacketFramingOk(std::span<const Byte> packet, int n);
// The first packet, in order, whose framing fails; -1 when all 2048 pass.
int FirstBadPacket(const PacketGrid& packets);
// Split, unpack, blank and validate: true when the stream is accepted. staging
// is completely overwritten either way, except that a stream shorter than
// kDumpSize is rejected before anything is written.
bool UnpackAndValidate(std::span<const Byte> stream, PacketGrid& packets, SettingsImage& staging);

// Records 0..511, bytes 0..127 of from into to.
void CopyImage(const SettingsImage& from, SettingsImage& to);
// True when any byte of records 0..511, bytes 0..127 differs.
bool ImagesDiffer(const SettingsImage& a, const SettingsImage& b);

// FileBuffer and OutBuffer[0..86015] from SysExBuffer.
void MakeOutputFile(Module1& state);
// InBuffer[0..86015] -> FileBufferTest -> SysExBufferTest; ErrorCheck = 0 when
// accepted, 1 when rejected (set afresh on every call). The settings image and
// the baseline image are not touched.
void CheckInput(Module1& state);
// SysExBufferTest into SysExBuffer and SysExBufferOld, whole.
void ArrangeData(Module1& state);
// ChangeCheck = 1 when SysExBuffer differs from SysExBufferOld, else 0.
void SysExChange(Module1& state);

}  // namespace zubrak
