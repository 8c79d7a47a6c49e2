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
    if (json.size() > 1) json += ',';
    json += write(item);
  }
  return json += ']';
}

std::string properties(const Text& text) {
  const auto run = [](const TextRun& run) { return formatted("[{},{}]", quoted(run.text), run.black); };
  std::string json = ",\"runs\":" + array(parseRichText(text.markup()), run);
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

std::string properties(const List& list) { return ",\"emptyText\":" + quoted(list.emptyText()); }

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
  for (const auto& child : widget.children()) {
    if (child->isShown()) shown.push_back(child.get());
  }
  const auto pair = [&](Widget* child) { return formatted("[{},{}]", stage.idOf(*child), child->revision()); };
  return formatted(R"({{"kind":"{}","style":{},"label":{},"weight":{},"children":{}{}}})",
                   kKindNames.at(static_cast<size_t>(widget.kind())), quoted(widget.style()), quoted(widget.label()),
                   widget.weight(), array(shown, pair), propertiesOfKind(widget));
}
