// Control: registration with the window, reachability and focus.
#include "toolkit/control.h"

#include "toolkit/window.h"

namespace tk {

// Every enumerator has a case; "?" comes back only for a value outside the enumeration.
const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kButton:
      return "Button";
    case ControlKind::kMenuItem:
      return "MenuItem";
    case ControlKind::kCheckBox:
      return "CheckBox";
    case ControlKind::kRadioButton:
      return "RadioButton";
    case ControlKind::kRadioGroup:
      return "RadioGroup";
    case ControlKind::kListBox:
      return "ListBox";
    case ControlKind::kEdit:
      return "Edit";
    case ControlKind::kMaskEdit:
      return "MaskEdit";
    case ControlKind::kMemo:
      return "Memo";
    case ControlKind::kRichEdit:
      return "RichEdit";
    case ControlKind::kStringGrid:
      return "StringGrid";
    case ControlKind::kLabel:
      return "Label";
    case ControlKind::kImage:
      return "Image";
    case ControlKind::kPanel:
      return "Panel";
    case ControlKind::kGroupBox:
      return "GroupBox";
    case ControlKind::kScrollBar:
      return "ScrollBar";
    case ControlKind::kTabSheet:
      return "TabSheet";
    case ControlKind::kPageControl:
      return "PageControl";
    case ControlKind::kStatusBar:
      return "StatusBar";
    case ControlKind::kTimer:
      return "Timer";
    case ControlKind::kOpenDialog:
      return "OpenDialog";
    case ControlKind::kSaveDialog:
      return "SaveDialog";
  }
  return "?";
}

Control::Control(Window& window, ControlKind kind, std::string name, Control* parent)
    : window_(window), kind_(kind), name_(std::move(name)), parent_(parent) {
  // Each control enters its window's registry as it is built and leaves it in the destructor, so
  // the registry holds only live controls; the window, held by reference, must outlive them.
  window_.Register(this);
}

Control::~Control() {
  window_.Unregister(this);
}

// The lock keeps out every control except those marked usable while locked.
bool Control::LockedOut() const {
  return window_.Locked() && !usable_while_locked_;
}

bool Control::Reachable() const {
  if (LockedOut()) return false;
  // Walks from the control up through each parent: any disabled or hidden one, or a tab sheet not
  // in front, anywhere on the chain makes it unreachable, as for a button on a sheet behind
  // another.
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_ || !c->visible_ || c->CoversChildren()) return false;
  }
  return true;
}

bool Control::Showing() const {
  // The same walk, without the enabled state or the lock, so a disabled control can still be
  // showing.
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_ || c->CoversChildren()) return false;
  }
  return true;
}

int Control::HelpTopic() const {
  // The nearest nonzero context wins: a button with 0 inside a panel with 12 gets topic 12.
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (c->help_context_ != 0) return c->help_context_;
  }
  return 0;
}

void Control::SetFocus() {
  // The window keeps the focus owner, so its SetFocus decides which exit handler runs.
  window_.SetFocus(this);
}

bool Control::Focused() const {
  return window_.FocusOwner() == this;
}

void Control::UserMouseMove(int x, int y) {
  // Only the lock is checked, not reachability: a hidden or disabled control still passes mouse
  // moves on.
  if (on_mouse_move && !LockedOut()) on_mouse_move(x, y);
}

}  // namespace tk
