// Headless services: message boxes on standard error, the clipboard on the standard streams.
#include "toolkit/services/headless_services.h"

#include <iterator>

namespace tk {

// Show writes the caption and the text on one line and flushes at once, so the line comes before
// any later output; the path argument is ignored, so paths go out as the bytes they are.
MessageReply HeadlessMessageBoxes::Show(const std::string& text, const std::string& caption,
                                        MessageStyle style, MessagePath /*path*/) {
  out_ << caption << ": " << text << '\n';
  out_.flush();
  // A kQuestion, such as one asking whether to overwrite, gets kNo, so a caller testing for kYes
  // takes the declining branch.
  return style == MessageStyle::kQuestion ? MessageReply::kNo : MessageReply::kOk;
}

bool HeadlessFileDialogs::Run(const FileDialogRequest& /*request*/, std::string& /*chosen*/) {
  return false;
}

std::string StdioClipboard::GetText() {
  // The first call reads standard input to end of stream and keeps it; later calls return the kept
  // text, because the stream has nothing left to read.
  if (!read_) {
    read_ = true;
    text_.assign(std::istreambuf_iterator<char>(in_), std::istreambuf_iterator<char>());
  }
  return text_;
}

void StdioClipboard::SetText(const std::string& text) {
  // write takes the exact size, so the text goes out byte for byte, NULs included.
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.flush();
}

void HeadlessApplication::Terminate(int code) {
  // Terminate only records the request: control returns to the caller, and the process keeps
  // running until the driver checks terminated.
  terminated = true;
  exit_code = code;
}

void HeadlessApplication::WriteError(const std::string& line) {
  err_ << line << '\n';
  err_.flush();
}

HeadlessServices::HeadlessServices(std::istream& in, std::ostream& out, std::ostream& err)
    : messages(err), clipboard(in, out), app(err) {}

}  // namespace tk
