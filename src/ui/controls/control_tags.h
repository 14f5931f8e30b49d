#pragma once
// The window's controls in its own order, each with its Tag text. A Tag names the starting value to
// which a fresh battle puts the control back; an empty Tag, or a word that does not fit the control,
// leaves it alone. Resetting is a loop over controls() calling resetToTag, which uses each control's
// own typed setter, so every change runs that control's handler at once.
//
// Tag words: "TextNull", "TextZero", "TextOne" (text box), "CaptionNull" (label), "ValueTrue",
// "ValueFalse" (option button, check box), "ValueZero", "ValueOne" (scroll bar, check box; a progress
// bar takes only "ValueZero"), "Combo", "Combo1" (type list: first or second entry).

#include <QString>

#include <variant>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace dravolux {

class TriStateCheckBox;
class TypeList;
class VerticalScrollBar;

using TaggableControl = std::variant<QLineEdit*, QLabel*, QRadioButton*, TriStateCheckBox*,
                                     QProgressBar*, VerticalScrollBar*, TypeList*>;

struct TaggedControl {
  TaggableControl control;
  QString Tag;
};

class ControlTags {
 public:
  // Appends a control; the window adds its controls in its own order.
  void add(TaggableControl control, const QString& tag);
  const std::vector<TaggedControl>& controls() const { return controls_; }

 private:
  std::vector<TaggedControl> controls_;
};

// Puts one control back to the starting value that its Tag names. Returns false when the Tag names
// nothing for this kind of control, or when the control refuses the value (a type list with too few
// entries); the control is then unchanged.
bool resetToTag(const TaggedControl& tagged);

}  // namespace dravolux
