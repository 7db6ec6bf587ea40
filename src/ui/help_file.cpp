/*
 * Writes and reads help files made of a signature, a count, an index from context to topic offset,
 * and the topics themselves, with numbers stored low byte first. EncodeHelpFile builds the index
 * and the topics in memory and joins them. THelpFile loads the index when it is constructed;
 * GetTopic then follows an offset and reads the text and cross references piece by piece through
 * ReadAt. That helper checks ranges against size_, so the constructor must measure the stream
 * before its first read.
 */
#include "ui/help_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view Signature = "TALYHLP1";
constexpr std::size_t IndexEntrySize = 6;
constexpr std::size_t CrossRefSize = 6;

// Low byte first, and bits above the low 16 are dropped: 0x1234 is written as 34 12.
void PutWord(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

void PutLong(std::string& out, std::uint32_t value) {
  PutWord(out, value & 0xFFFF);
  PutWord(out, value >> 16);
}

// The casts through uint8_t keep a byte of 0x80 or more from being sign-extended where char is
// signed. The caller makes sure that at + 1 is inside bytes.
uint16_t Word(std::string_view bytes, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                     << 8);
}

std::uint32_t Long(std::string_view bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

// References that fall outside the text, are empty or overlap an earlier one are left out, so
// the viewer can trust every one it gets.
std::vector<THelpCrossRef> SoundCrossRefs(std::vector<THelpCrossRef> refs, std::size_t textSize) {
  std::sort(refs.begin(), refs.end(),
            [](const THelpCrossRef& a, const THelpCrossRef& b) { return a.Offset < b.Offset; });
  std::vector<THelpCrossRef> sound;
  std::size_t end = 0;
  for (const THelpCrossRef& ref : refs) {
    const std::size_t first = ref.Offset;
    const std::size_t last = first + ref.Length;
    // With the references sorted, comparing with the end of the last one kept is enough to find an
    // overlap. In a text of 20, spans 0-4, 3-6 and 5-6 leave the first and the third.
    if (ref.Length == 0 || first < end || last > textSize) continue;
    sound.push_back(ref);
    end = last;
  }
  return sound;
}

}  // namespace

THelpTopic NoHelpTopic() {
  return {"\nNo help available in this context.\n", {}};
}

std::string EncodeHelpFile(const std::vector<THelpEntry>& entries) {
  std::map<uint16_t, std::size_t> entryOf;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (uint16_t context : entries[i].Contexts) entryOf.emplace(context, i);
  }
  std::string topics;
  std::vector<std::uint32_t> offsets;
  // Offsets count from the start of the file, so the size of the index has to be known before a
  // topic is placed: with two contexts the first topic is at 8 + 2 + 2 * 6 = 22.
  const std::size_t start = Signature.size() + 2 + entryOf.size() * IndexEntrySize;
  for (const THelpEntry& entry : entries) {
    offsets.push_back(static_cast<std::uint32_t>(start + topics.size()));
    PutWord(topics, static_cast<std::uint32_t>(entry.Topic.Text.size()));
    topics += entry.Topic.Text;
    PutWord(topics, static_cast<std::uint32_t>(entry.Topic.CrossRefs.size()));
    for (const THelpCrossRef& ref : entry.Topic.CrossRefs) {
      PutWord(topics, ref.Offset);
      PutWord(topics, ref.Length);
      PutWord(topics, ref.Context);
    }
  }
  std::string file(Signature);
  PutWord(file, static_cast<std::uint32_t>(entryOf.size()));
  for (const auto& [context, entry] : entryOf) {
    PutWord(file, context);
    PutLong(file, offsets[entry]);
  }
  return file + topics;
}

THelpFile::THelpFile(std::unique_ptr<std::istream> stream) : stream_(std::move(stream)) {
  // Each early return leaves index_ empty, so GetTopic answers every context with the no-help
  // topic.
  if (!stream_) return;
  stream_->seekg(0, std::ios::end);
  const std::streamoff end = stream_->tellg();
  if (!*stream_ || end < 0) return;
  size_ = static_cast<std::uint64_t>(end);
  std::string header;
  if (!ReadAt(0, Signature.size() + 2, header) || !header.starts_with(Signature)) return;
  const uint16_t count = Word(header, Signature.size());
  std::string index;
  if (!ReadAt(header.size(), count * IndexEntrySize, index)) return;
  for (std::size_t i = 0; i < count; ++i) {
    index_.emplace(Word(index, i * IndexEntrySize), Long(index, i * IndexEntrySize + 2));
  }
}

std::vector<uint16_t> THelpFile::Contexts() const {
  std::vector<uint16_t> contexts;
  for (const auto& [context, offset] : index_) contexts.push_back(context);
  return contexts;
}

THelpTopic THelpFile::GetTopic(uint16_t context) {
  const auto found = index_.find(context);
  if (found == index_.end()) return NoHelpTopic();
  std::uint64_t at = found->second;
  std::string bytes;
  if (!ReadAt(at, 2, bytes)) return NoHelpTopic();
  THelpTopic topic;
  at += 2;
  if (!ReadAt(at, Word(bytes, 0), topic.Text)) return NoHelpTopic();
  at += topic.Text.size();
  if (!ReadAt(at, 2, bytes)) return NoHelpTopic();
  at += 2;
  // Taken out now because the next ReadAt reuses bytes.
  const uint16_t refCount = Word(bytes, 0);
  if (!ReadAt(at, refCount * CrossRefSize, bytes)) return NoHelpTopic();
  std::vector<THelpCrossRef> refs;
  for (std::size_t i = 0; i < refCount; ++i) {
    const std::size_t r = i * CrossRefSize;
    refs.push_back({Word(bytes, r), Word(bytes, r + 2), Word(bytes, r + 4)});
  }
  topic.CrossRefs = SoundCrossRefs(std::move(refs), topic.Text.size());
  return topic;
}

// Reads exactly `count` bytes, never past the end the file had when it was opened.
bool THelpFile::ReadAt(std::uint64_t offset, std::size_t count, std::string& bytes) {
  // Testing offset first keeps size_ - offset from wrapping below zero.
  if (!stream_ || offset > size_ || count > size_ - offset) return false;
  bytes.assign(count, '\0');
  // A failed read leaves error flags that would make the next seek fail, so one bad read would
  // spoil later topics.
  stream_->clear();
  stream_->seekg(static_cast<std::streamoff>(offset));
  stream_->read(bytes.data(), static_cast<std::streamsize>(count));
  return stream_->gcount() == static_cast<std::streamsize>(count);
}
