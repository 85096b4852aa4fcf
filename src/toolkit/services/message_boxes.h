// Message boxes: the modal text, caption and style the program shows the user.
#pragma once

#include <string>

namespace tk {

enum class MessageStyle {
  kStop,      // stop icon, OK: refusals and file errors
  kNote,      // no icon, OK: notes
  kQuestion,  // question icon, Yes and No
};

enum class MessageReply { kOk, kYes, kNo };

// The part of a message that is, or holds, a file path: the file system's bytes, which a front
// end shows as the file system spells them. The rest is the program's own text.
enum class MessagePath {
  kNone,
  kText,
  kCaption,
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MessageReply Show(const std::string& text, const std::string& caption, MessageStyle style,
                            MessagePath path) = 0;
  MessageReply Show(const std::string& text, const std::string& caption, MessageStyle style) {
    return Show(text, caption, style, MessagePath::kNone);
  }
};

}  // namespace tk
