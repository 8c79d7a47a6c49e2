/*
 * Builds JSON text by hand from small functions that each return a fragment. `describe` writes the
 * fields common to every widget, then appends what `propertiesOfKind` picks by the widget's kind.
 * Those fragments bring their own leading comma, so they can follow the children directly or be
 * empty. Text from widgets goes through `quoted`, and both children and list rows go out through
 * `pair`.
 */
#include "Platform/Web/Describe.h"

#include <array>

#include "Engine/RichText.h"

namespace {

using namespace engine;

// In the order of `Kind`.
constexpr std::array kKindNames{"box", "window", "text", "button", "field", "dropdown", "slider", "scroll", "list"};

std::string quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
      json += formatted("\\u{:04x}", int{c});
    } else {
      json += c;
    }
  }
  return json += '"';
}

template <class Items, class Write>
std::string array(const Items& items, Write write) {
  std::string json = "[";
  for (const auto& item : items) {
    // A length above 1 means an item already follows the bracket, so the comma goes before every
    // item but the first, and no items give `[]`. This relies on `write` never returning an empty
    // string.
    if (json.size() > 1) json += ',';
    json += write(item);
  }
  return json += ']';
}

std::string properties(const Text& text) {
  const auto run = [](const TextRun& run) { return formatted("[{},{}]", quoted(run.text), run.black); };
  std::string json = ",\"runs\":" + array(parseRichText(text.markup()), run);
  // The `color` key is left out altogether when the text has no color of its own.
  if (const auto& color = text.color())
    json += formatted(R"(,"color":[{},{},{}])", color->red, color->green, color->blue);
  return json;
}

std::string properties(const InputField& field) {
  return formatted(R"(,"text":{},"numeric":{},"hint":{})", quoted(field.text()), field.options().numeric,
                   quoted(field.options().hint));
}

std::string properties(const Dropdown& dropdown) {
  return formatted(R"(,"value":{},"options":{})", dropdown.value(), array(dropdown.options(), quoted));
}

std::string properties(const Slider& slider) {
  return formatted(R"(,"value":{},"min":{},"max":{},"adjustable":{})", slider.value(), slider.min(), slider.max(),
                   slider.isAdjustable());
}

std::string properties(const ScrollView& view) {
  return formatted(R"(,"request":{},"toEnd":{})", view.request().serial, view.request().toEnd);
}

std::string properties(const List& list) {
  return formatted(R"(,"rows":{},"emptyText":{})", list.rowCount(), quoted(list.emptyText()));
}

std::string pair(Stage& stage, Widget& widget) { return formatted("[{},{}]", stage.idOf(widget), widget.revision()); }

// Each cast relies on `kind()` naming the widget's real class, so a new kind with properties needs
// its own case. Kinds without one, such as a button, add nothing to the common fields.
std::string propertiesOfKind(const Widget& widget) {
  switch (widget.kind()) {
    case Kind::Text:
      return properties(static_cast<const Text&>(widget));
    case Kind::InputField:
      return properties(static_cast<const InputField&>(widget));
    case Kind::Dropdown:
      return properties(static_cast<const Dropdown&>(widget));
    case Kind::Slider:
      return properties(static_cast<const Slider&>(widget));
    case Kind::ScrollView:
      return properties(static_cast<const ScrollView&>(widget));
    case Kind::List:
      return properties(static_cast<const List&>(widget));
    default:
      return "";
  }
}

}  // namespace

std::string describe(Stage& stage, const Widget& widget) {
  std::vector<Widget*> shown;
  // A list's rows are asked for apart, a page at a time.
  if (widget.kind() != Kind::List) {
    for (const auto& child : widget.children()) {
      if (child->isShown()) shown.push_back(child.get());
    }
  }
  // Doubled braces print as single ones. The last placeholder follows the children with no comma,
  // because the properties start with theirs. `at` checks the kind against the names, so a kind
  // added without a name isn't read past the end of the array.
  return formatted(R"({{"kind":"{}","style":{},"label":{},"weight":{},"children":{}{}}})",
                   kKindNames.at(static_cast<size_t>(widget.kind())), quoted(widget.style()), quoted(widget.label()),
                   widget.weight(), array(shown, [&](Widget* child) { return pair(stage, *child); }),
                   propertiesOfKind(widget));
}

std::string describeRows(Stage& stage, List& list, size_t from, size_t to) {
  std::string json = "[";
  // The end is cut to the row count: with 5 rows, asking for 3 to 10 gives rows 3 and 4, and a
  // start of 5 or more gives `[]`.
  for (size_t index = from; index < std::min(to, list.rowCount()); ++index) {
    if (json.size() > 1) json += ',';
    json += pair(stage, list.row(index));
  }
  return json += ']';
}
