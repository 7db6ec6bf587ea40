// Turns the help source, plain text that a person edits (help/README.md tells how it is
// written), into the entries of a help file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/help_file.h"

using THelpContextNames = std::map<std::string, uint16_t, std::less<>>;

// The help contexts a header defines, one per line: `inline constexpr uint16_t hcName = 1234;`.
THelpContextNames ReadContextNames(std::string_view header);

class THelpCompiler {
 public:
  explicit THelpCompiler(THelpContextNames names);

  // Reads the topics of one source; each problem found is kept as "file:line: what is wrong".
  void AddSource(std::string_view fileName, std::string_view text);
  // Every topic read, once each cross reference has been found to lead to one of them.
  std::vector<THelpEntry> Finish();
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  struct TParagraph {
    std::string Markup;
    std::vector<std::pair<size_t, int>> Lines;  // where each source line starts in the markup
  };
  struct TTopicSource {
    std::string Where;  // "file:line" of its .topic line
    std::vector<uint16_t> Contexts;
    std::vector<TParagraph> Paragraphs;
  };
  struct TTargetName {
    std::string Where;
    std::string Name;
    uint16_t Context;
  };

  // A name such as hcScorePane, or hcTermsPerYear+1 for the second button of a cluster.
  std::optional<uint16_t> Resolve(std::string_view name) const;
  void BeginTopic(std::string_view names, const std::string& where);
  void EndTopic();
  // Appends one paragraph's text and references to the entry.
  void AddParagraph(const TParagraph& paragraph, THelpEntry& entry);
  void Problem(const std::string& where, const std::string& what);

  THelpContextNames names_;
  std::string file_;
  std::optional<TTopicSource> topic_;
  std::vector<THelpEntry> entries_;
  std::map<uint16_t, std::string> topicAt_;  // context to the "file:line" of its topic
  std::vector<TTargetName> targets_;
  std::vector<std::string> problems_;
};
