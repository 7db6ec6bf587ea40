/*
 * Parses help source line by line into topics and paragraphs, turns context names into numbers and
 * builds one entry for each usable topic. A .topic line closes the topic before it, and closing is
 * what strips the markup and collects the cross references. Whether a reference leads anywhere is
 * settled only in Finish, as its topic may stand in a later source. Problems are gathered without
 * stopping the parse, so the caller has to look at them after Finish and before using the entries.
 */
#include "tools/helpc/help_compiler.h"

#include <charconv>
#include <regex>
#include <utility>

namespace {

// Dropping '\r' makes a source with CRLF line ends read the same as one with LF.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// The problem with a line's characters, or empty when every one is printable ASCII.
std::string CharacterProblem(std::string_view line) {
  for (const char c : line) {
    if (c == '\t') return "a tab: indent with blanks";
    if (c < ' ' || c > '~') return "a character that is not printable ASCII";
  }
  return {};
}

}  // namespace

THelpContextNames ReadContextNames(std::string_view header) {
  // Group 1 is the name and group 2 its decimal digits; a definition written in hexadecimal does
  // not match and is passed over.
  static const std::regex Definition(R"(inline\s+constexpr\s+uint16_t\s+(hc\w+)\s*=\s*(\d+)\s*;)");
  THelpContextNames names;
  const std::string text(header);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), Definition);
       it != std::sregex_iterator(); ++it) {
    const unsigned long value = std::stoul((*it)[2].str());
    // A value above 65535 is left out, so using its name is later told as an unknown context. Of
    // two definitions of one name the first stays.
    if (value <= 0xFFFF) names.emplace((*it)[1].str(), static_cast<uint16_t>(value));
  }
  return names;
}

THelpCompiler::THelpCompiler(THelpContextNames names) : names_(std::move(names)) {}

void THelpCompiler::Problem(const std::string& where, const std::string& what) {
  problems_.push_back(where + ": " + what);
}

std::optional<uint16_t> THelpCompiler::Resolve(std::string_view name) const {
  const size_t plus = name.find('+');
  const auto found = names_.find(name.substr(0, plus));
  if (found == names_.end()) return std::nullopt;
  unsigned offset = 0;
  if (plus != std::string_view::npos) {
    const std::string_view digits = name.substr(plus + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), offset);
    // The digits must fill all that follows the plus: hcName+ and hcName+1x are both refused, the
    // second because reading stops at the x.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
      return std::nullopt;
    }
  }
  if (found->second + offset > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(found->second + offset);
}

void THelpCompiler::AddSource(std::string_view fileName, std::string_view text) {
  file_ = fileName;
  int number = 0;
  TParagraph paragraph;
  auto endParagraph = [&] {
    if (!paragraph.Markup.empty() && topic_) topic_->Paragraphs.push_back(std::move(paragraph));
    paragraph = {};
  };
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    const std::string_view line = TrimRight(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    const std::string where = file_ + ":" + std::to_string(++number);
    // A bad character is noted but the line is still parsed, so one run shows the later problems
    // as well.
    if (const std::string problem = CharacterProblem(line); !problem.empty()) {
      Problem(where, problem);
    }
    // A comment line does not end the paragraph, so it can stand between two lines of running text
    // without splitting them.
    if (line.starts_with('#')) continue;
    if (line.starts_with('.')) {
      endParagraph();
      if (line == ".topic" || line.starts_with(".topic ")) {
        // The last paragraph has been handed over by now; the old topic must be closed before
        // BeginTopic overwrites it.
        EndTopic();
        BeginTopic(line.substr(6), where);
      } else {
        Problem(where, "unknown directive " + std::string(line.substr(0, line.find(' '))));
      }
      continue;
    }
    if (!topic_) {
      if (!line.empty()) Problem(where, "text before the first .topic");
      continue;
    }
    if (line.empty() || line.front() == ' ') {
      // A blank line shows as an empty line; an indented one is shown as it stands.
      endParagraph();
      topic_->Paragraphs.push_back({std::string(line), {{0, number}}});
    } else {
      if (!paragraph.Markup.empty()) paragraph.Markup += ' ';
      // The start is taken after the joining blank: lines "ab" and "cd" give the markup "ab cd"
      // with starts 0 and 3.
      paragraph.Lines.emplace_back(paragraph.Markup.size(), number);
      paragraph.Markup += line;
    }
  }
  endParagraph();
  // A topic ends with its source, so it cannot run on into the next file.
  EndTopic();
}

void THelpCompiler::BeginTopic(std::string_view names, const std::string& where) {
  // The topic is opened even if its names prove wrong, so its text is still checked and its lines
  // are not told as text before the first .topic.
  topic_ = TTopicSource{where, {}, {}};
  names = TrimLeft(names);
  if (names.empty()) Problem(where, ".topic needs the name of a help context");
  while (!names.empty()) {
    const std::string_view name = names.substr(0, names.find(' '));
    names = TrimLeft(names.substr(name.size()));
    const std::optional<uint16_t> context = Resolve(name);
    if (!context) {
      Problem(where, "unknown help context " + std::string(name));
    } else if (const auto [at, added] = topicAt_.emplace(*context, where); !added) {
      // The clash is one of numbers, not names: with hcA = 10 and hcB = 11, hcA+1 and hcB are the
      // same context. The first topic keeps it.
      Problem(where, std::string(name) + " already has the topic at " + at->second);
    } else {
      topic_->Contexts.push_back(*context);
    }
  }
}

void THelpCompiler::EndTopic() {
  if (!topic_) return;
  TTopicSource topic = std::move(*topic_);
  topic_.reset();
  // Empty lines around the text are the writer's spacing, not the reader's.
  auto& paragraphs = topic.Paragraphs;
  while (!paragraphs.empty() && paragraphs.back().Markup.empty()) paragraphs.pop_back();
  size_t first = 0;
  while (first < paragraphs.size() && paragraphs[first].Markup.empty()) ++first;
  if (first == paragraphs.size()) {
    Problem(topic.Where, "the topic has no text");
    return;
  }
  THelpEntry entry{topic.Contexts, {}};
  for (size_t i = first; i < paragraphs.size(); ++i) AddParagraph(paragraphs[i], entry);
  // The length without markup is known only now. A topic dropped here stays in topicAt_, so
  // references to it cause no second problem.
  if (entry.Topic.Text.size() > MaxHelpText || entry.Topic.CrossRefs.size() > MaxHelpCrossRefs) {
    Problem(topic.Where, "the topic is too long for the help file");
    return;
  }
  // A topic left without contexts has already had its problem told by BeginTopic.
  if (!topic.Contexts.empty()) entries_.push_back(std::move(entry));
}

// Cross references are written {shown text|hcName}.
void THelpCompiler::AddParagraph(const TParagraph& paragraph, THelpEntry& entry) {
  std::string& text = entry.Topic.Text;
  std::string_view rest = paragraph.Markup;
  // The source line of a place in the rest of the paragraph.
  auto where = [&](size_t place) {
    const size_t at = static_cast<size_t>(rest.data() - paragraph.Markup.data()) + place;
    int line = paragraph.Lines.front().second;
    for (const auto& [start, number] : paragraph.Lines) {
      if (start <= at) line = number;
    }
    return file_ + ":" + std::to_string(line);
  };
  while (!rest.empty()) {
    const size_t open = rest.find_first_of("{}");
    text += rest.substr(0, open);
    if (open == std::string_view::npos) break;
    if (rest[open] == '}') {
      Problem(where(open), "a '}' without its '{'");
      rest.remove_prefix(open + 1);
      continue;
    }
    // Worked out before rest moves on, because where() counts from the start of rest.
    const std::string place = where(open);
    const size_t close = rest.find('}', open);
    const std::string_view inner =
        rest.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    if (close == std::string_view::npos || inner.find('{') != std::string_view::npos) {
      // What follows cannot be read with any certainty.
      Problem(place, "a '{' without its '}'");
      break;
    }
    rest = rest.substr(close + 1);
    // The last bar divides, so the shown text may hold bars itself: {a|b|hcName} shows "a|b".
    const size_t bar = inner.rfind('|');
    if (bar == std::string_view::npos || bar == 0) {
      Problem(place, "a cross reference is written {shown text|hcName}");
      continue;
    }
    const std::string_view name = inner.substr(bar + 1);
    const std::optional<uint16_t> context = Resolve(name);
    if (!context) {
      Problem(place, "unknown help context " + std::string(name));
      continue;
    }
    // The start is the text's length before the shown words are added: at the head of a topic,
    // "See {Scores|hcScorePane}" gives start 4 and length 6.
    entry.Topic.CrossRefs.push_back(
        {static_cast<uint16_t>(text.size()), static_cast<uint16_t>(bar), *context});
    targets_.push_back({place, std::string(name), *context});
    text += inner.substr(0, bar);
  }
  text += '\n';
}

std::vector<THelpEntry> THelpCompiler::Finish() {
  for (const TTargetName& target : targets_) {
    if (!topicAt_.contains(target.Context)) {
      Problem(target.Where, "the cross reference to " + target.Name + " leads to no topic");
    }
  }
  targets_.clear();
  // The entries are moved out, so this is the call that ends the compiler's work, after the last
  // AddSource.
  return std::move(entries_);
}
