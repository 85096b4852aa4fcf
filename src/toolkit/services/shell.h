// Shell: opening a document in the desktop's viewer for it.
#pragma once

#include <string>

namespace tk {

class Shell {
 public:
  virtual ~Shell() = default;
  // Asks the desktop to open the file; false when no viewer could be started for it (what the
  // viewer then makes of the file is not reported).
  [[nodiscard]] virtual bool OpenDocument(const std::string& path) = 0;
};

}  // namespace tk
