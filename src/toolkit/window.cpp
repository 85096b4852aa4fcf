// Window: control registry and the focus owner.
#include "toolkit/window.h"

#include <algorithm>
#include <cassert>

namespace tk {

// Linear search in registration order; the first match wins, and nullptr comes back when no
// control has the name.
Control* Window::Find(const std::string& name) const {
  for (Control* c : controls_) {
    if (c->Name() == name) return c;
  }
  return nullptr;
}

void Window::SetFocus(Control* control) {
  // Focusing the current owner again returns here, so no exit handler runs twice.
  if (control == focus_) return;
  Control* previous = focus_;
  focus_ = control;
  // focus_ is set before the exit handler fires, so that handler already sees the new owner
  // through FocusOwner.
  if (previous != nullptr) Fire(previous->on_exit);
}

void Window::UserHelp(const Control* control) {
  Help* help = services_.help;
  if (help == nullptr) return;
  // Example: a control with topic 0 in a window with context 12 calls Topic(help_file_, 12); with
  // both at 0, Contents is shown.
  int topic = control != nullptr ? control->HelpTopic() : 0;
  if (topic == 0) topic = help_context_;
  const bool shown = topic == 0 ? help->Contents(help_file_) : help->Topic(help_file_, topic);
  if (!shown) Fire(on_help_not_shown);
}

void Window::Register(Control* control) {
  assert(Find(control->Name()) == nullptr && "control names are unique in a window");
  controls_.push_back(control);
}

void Window::Unregister(Control* control) {
  // A departing owner clears the focus without firing its exit handler, so FocusOwner never
  // returns a removed control.
  if (focus_ == control) focus_ = nullptr;
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

}  // namespace tk
