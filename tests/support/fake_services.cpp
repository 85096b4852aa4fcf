// Scriptable fakes of the toolkit services.
#include "support/fake_services.h"

namespace tk::testing {

namespace {

// Only ASCII a to z change; every other byte is kept.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Only spaces are trimmed, not tabs. A text of nothing but spaces gives "".
std::string Trim(const std::string& text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  std::size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

}  // namespace

// Every message is recorded. Only questions consume the script: other styles answer OK, and a
// question with the script used up answers No.
MessageReply FakeMessageBoxes::Show(const std::string& text, const std::string& caption,
                                    MessageStyle style, MessagePath path) {
  shown.push_back({text, caption, style, path});
  if (style != MessageStyle::kQuestion) return MessageReply::kOk;
  if (replies.empty()) return MessageReply::kNo;
  MessageReply reply = replies.front();
  replies.pop_front();
  return reply;
}

// Every request is recorded. With no scripted answers, `chosen` is left as it was and the dialog
// counts as cancelled. A scripted empty name is used up and also cancels.
bool FakeFileDialogs::Run(const FileDialogRequest& request, std::string& chosen) {
  requests.push_back(request);
  if (answers.empty()) return false;
  chosen = answers.front();
  answers.pop_front();
  return !chosen.empty();
}

// Section and key are upper-cased in the map key, so their case does not matter, but the path must
// match exactly. The fallback is trimmed as a stored value is. `size` counts room for a
// terminator, so at most size - 1 characters come back: size 4 turns "abcdef" into "abc", and size
// 0 gives "".
std::string FakeSettingsStore::Read(const std::string& path, const std::string& section,
                                    const std::string& key, const std::string& fallback,
                                    std::size_t size) {
  auto it = values.find(path + "|" + Upper(section) + "|" + Upper(key));
  std::string value = Trim(it == values.end() ? fallback : it->second);
  if (size == 0) return "";
  if (value.size() > size - 1) value.resize(size - 1);
  return value;
}

// The value is stored untrimmed, since Read trims on the way out; this fake never fails a write.
bool FakeSettingsStore::Write(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& value) {
  values[path + "|" + Upper(section) + "|" + Upper(key)] = value;
  return true;
}

int FakeProcessRunner::RunAndWait(const std::string& program, const std::string& argument) {
  runs.emplace_back(program, argument);
  // With no behaviour set, every program "exits" with 0.
  return behaviour ? behaviour(program, argument) : 0;
}

void FakeEventPump::ProcessPendingEvents() {
  // The count rises before `on_pump` runs, so a handler already sees its own call counted.
  ++calls;
  if (on_pump) on_pump();
}

std::tm FakeClock::Local(std::time_t t) {
  std::tm out{};
  // gmtime_r makes Local ignore the machine's time zone, so tests give the same fields anywhere.
  gmtime_r(&t, &out);
  return out;
}

bool FakeClock::TryLocal(std::time_t t, std::tm& out) {
  // False only when gmtime_r cannot convert `t`.
  return gmtime_r(&t, &out) != nullptr;
}

void FakeApplication::ScaleWindow(int numerator, int denominator, int left, int top, int width,
                                  int height) {
  scalings.push_back({numerator, denominator, left, top, width, height});
}

}  // namespace tk::testing
