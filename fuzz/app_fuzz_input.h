// An input of the whole-program target: a class file and the teacher's events, as bytes. The
// first two give the class file's length, low byte first, 0 for a class folder without one; the
// class file follows, cut short where the input ends, and every byte after it is an event
// (support/scripted_events.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TAppFuzzInput {
  bool HasClassFile = false;
  std::string_view ClassFile;
  std::string_view Events;
};

inline TAppFuzzInput SplitAppFuzzInput(std::string_view bytes) {
  TAppFuzzInput input;
  if (bytes.size() < 2) return input;
  const size_t length =
      static_cast<uint8_t>(bytes[0]) | static_cast<size_t>(static_cast<uint8_t>(bytes[1])) << 8;
  bytes.remove_prefix(2);
  input.HasClassFile = length > 0;
  input.ClassFile = bytes.substr(0, length);
  input.Events = bytes.substr(input.ClassFile.size());
  return input;
}

inline std::string AppFuzzInput(std::string_view classFile, std::string_view events) {
  std::string bytes = {static_cast<char>(classFile.size() & 0xFF),
                       static_cast<char>(classFile.size() >> 8)};
  bytes += classFile;
  bytes += events;
  return bytes;
}
