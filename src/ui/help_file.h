// The help file: topics of text with cross references, found by their help context. The bytes
// are laid out as help_file_format.md beside this file describes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A span of a topic's text that leads to another topic.
struct THelpCrossRef {
  uint16_t Offset = 0;  // of its first character in the topic's text
  uint16_t Length = 0;
  uint16_t Context = 0;  // of the topic it leads to

  friend bool operator==(const THelpCrossRef&, const THelpCrossRef&) = default;
};

// One topic: paragraphs in the DOS code page, each ended by "\n", and its cross references in
// the order of the text, none overlapping another.
struct THelpTopic {
  std::string Text;
  std::vector<THelpCrossRef> CrossRefs;

  friend bool operator==(const THelpTopic&, const THelpTopic&) = default;
};

// What is shown for a context that has no topic: an empty line, then the notice.
THelpTopic NoHelpTopic();

// A topic and every context that shows it.
struct THelpEntry {
  std::vector<uint16_t> Contexts;
  THelpTopic Topic;
};

// The longest text and the most cross references one topic can hold.
inline constexpr std::size_t MaxHelpText = 0xFFFF;
inline constexpr std::size_t MaxHelpCrossRefs = 0xFFFF;

// The bytes of a help file holding the entries. Each text and its list of cross references must
// fit the limits above, and a context may belong to one entry only.
std::string EncodeHelpFile(const std::vector<THelpEntry>& entries);

// Reads a help file from a stream it keeps open until it is destroyed. Only the signature and
// the index are read at once; each topic is read when it is asked for.
class THelpFile {
 public:
  // A stream without the signature, or with an index that runs past its end, gives a file
  // without topics.
  explicit THelpFile(std::unique_ptr<std::istream> stream);

  bool HasTopic(uint16_t context) const { return index_.contains(context); }
  // Every context the index holds, ascending.
  std::vector<uint16_t> Contexts() const;
  // The topic of a context; the no-help topic when there is none or its bytes are damaged.
  THelpTopic GetTopic(uint16_t context);

 private:
  bool ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes);

  std::unique_ptr<std::istream> stream_;
  std::uint64_t size_ = 0;
  std::map<uint16_t, std::uint32_t> index_;  // context to topic offset
};
