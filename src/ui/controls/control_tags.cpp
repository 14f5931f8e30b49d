#include "ui/controls/control_tags.h"

#include "ui/controls/tri_state_check_box.h"
#include "ui/controls/type_list.h"
#include "ui/controls/vertical_scroll_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <array>
#include <optional>

namespace dravolux {
namespace {

// True and False belong to controls that are on or off; 0 and 1 to those that hold a number. A check
// box is both: unticked is False and 0.
enum class Property { Text, Caption, Checked, Value, ListIndex };

struct StartingValue {
  const char* word;
  Property property;
  const char* text;  // Text and Caption
  int number;        // Checked (1 true), Value and ListIndex
};

constexpr std::array<StartingValue, 10> StartingValues = {{
    {"TextNull", Property::Text, "", 0},
    {"TextZero", Property::Text, "0", 0},
    {"TextOne", Property::Text, "1", 0},
    {"CaptionNull", Property::Caption, "", 0},
    {"ValueTrue", Property::Checked, "", 1},
    {"ValueFalse", Property::Checked, "", 0},
    {"ValueZero", Property::Value, "", 0},
    {"ValueOne", Property::Value, "", 1},
    {"Combo", Property::ListIndex, "", 0},
    {"Combo1", Property::ListIndex, "", 1},
}};

std::optional<StartingValue> startingValueOf(const QString& tag) {
  for (const StartingValue& entry : StartingValues) {
    if (tag == QLatin1String(entry.word)) return entry;
  }
  return std::nullopt;
}

// One typed setter per kind of control; each reports whether it took the value.
struct Reset {
  const StartingValue& start;

  bool operator()(QLineEdit* box) const {
    if (start.property != Property::Text) return false;
    box->setText(QString::fromLatin1(start.text));
    return true;
  }
  bool operator()(QLabel* label) const {
    if (start.property != Property::Caption) return false;
    label->setText(QString::fromLatin1(start.text));
    return true;
  }
  bool operator()(QRadioButton* option) const {
    if (start.property != Property::Checked) return false;
    option->setChecked(start.number != 0);
    return true;
  }
  bool operator()(TriStateCheckBox* box) const {
    const bool fits = start.property == Property::Checked || start.property == Property::Value;
    return fits && box->setValue(start.number);
  }
  bool operator()(QProgressBar* bar) const {
    // Only 0 means the same on every scale the bar may count in.
    if (start.property != Property::Value || start.number != 0) return false;
    bar->setValue(0);
    return true;
  }
  bool operator()(VerticalScrollBar* bar) const {
    return start.property == Property::Value && bar->setFieldValue(start.number);
  }
  bool operator()(TypeList* list) const {
    return start.property == Property::ListIndex && list->selectPosition(start.number);
  }
};

}  // namespace

void ControlTags::add(TaggableControl control, const QString& tag) {
  controls_.push_back(TaggedControl{control, tag});
}

bool resetToTag(const TaggedControl& tagged) {
  const std::optional<StartingValue> start = startingValueOf(tagged.Tag);
  if (!start) return false;
  return std::visit(Reset{*start}, tagged.control);
}

}  // namespace dravolux
