// Help: the program's help file, opened at its contents, its search or a numbered topic.
#pragma once

#include <string>

namespace tk {

// Each call returns false when a viewer was asked to show the help and could not be started.
class Help {
 public:
  virtual ~Help() = default;
  [[nodiscard]] virtual bool Contents(const std::string& help_file) = 0;
  [[nodiscard]] virtual bool Search(const std::string& help_file, const std::string& key) = 0;
  [[nodiscard]] virtual bool Topic(const std::string& help_file, int context) = 0;
  virtual void Quit(const std::string& help_file) = 0;
};

}  // namespace tk
