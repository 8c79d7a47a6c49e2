/*
 * Builds widget trees from small parts. A Part is a handle on a shared widget: its copies point to
 * the same widget, and the styling methods change that widget in place and return the handle for
 * chaining. Containers put their children in through fill, Sheet and Popup share panel, and the
 * lists of facts share listOfFacts, so a change to one of these helpers reaches all its callers.
 */
#include "Scene/Parts.h"

#include "Engine/RichText.h"
#include "Engine/Stage.h"

namespace scene {
namespace {

constexpr size_t kLongestAmount = 20;

// Returns the box that it was given, so calls can be nested or styled further. The box may already
// have children: panel fills a frame that holds the header and the fret.
Part fill(const Part& box, const Parts& parts) {
  box.widget()->reserve(parts.size());
  for (const Part& part : parts) box.widget()->add(part.widget());
  return box;
}

// The header gets both corner boxes even when the close button or the corner part is missing, so
// the title is always the middle one of three.
void panel(engine::Window& window, std::string_view style, const Header& header, const Parts& parts) {
  const Part top =
      Box("header", {Box("corner", header.close ? Parts{*header.close} : Parts{}), header.title.styled("title"),
                     Box("corner", header.corner ? Parts{*header.corner} : Parts{})});
  fill(window, {fill(Box("frame", {top, Fret()}), parts)}).styled(style);

  // A title that a manager writes is still empty here.
  const std::string title = engine::plainText(static_cast<const engine::Text&>(*header.title.widget()).markup());
  // The cast above is unchecked, so a header's title must be a text widget. If its plain text is
  // empty, the window takes the generic label instead.
  window.setLabel(title.empty() ? "面板" : title);
  if (header.close) window.setBackButton(*header.close->widget());
  engine::Stage::Instance->place(window);
}

/// A field, a choice or a bar has no text of its own, so it takes its name from the label beside it.
Part named(const Fact& fact) {
  // A widget with children is taken to speak through them, so only a childless one that isn't a
  // text gets the label. A childless dropdown beside 研习类型 is then called 研习类型.
  const bool speaksForItself =
      fact.value.widget()->kind() == engine::Kind::Text || !fact.value.widget()->children().empty();
  return speaksForItself ? fact.value : fact.value.labelled(fact.label);
}

// Each fact becomes one box with the label, the value and, if there is one, the extra. Facts,
// Figures and Ledger differ only in the outer style.
Part listOfFacts(std::string_view style, const std::vector<Fact>& facts) {
  Parts lines;
  for (const Fact& fact : facts) {
    Parts line{Part(fact.label).styled("label"), named(fact)};
    if (fact.extra) line.push_back(*fact.extra);
    lines.push_back(Box("fact", line));
  }
  return Box(style, lines);
}

// The heads take the same weights as the cells in Table and Chart, which keeps them in line with
// their columns.
Part columnHeads(const std::vector<Column>& columns) {
  Parts heads;
  for (const Column& column : columns) heads.push_back(Part(column.head).weighted(column.weight));
  return Box("line heads", heads);
}

}  // namespace

Part::Part(engine::Widget& field) : widget_(engine::Widget::borrow(field)) {}
Part::Part(const char* text) : Part(std::string(text)) {}
Part::Part(std::string text) : widget_(std::make_shared<engine::Text>(std::move(text))) {}
Part::Part(std::shared_ptr<engine::Widget> widget) : widget_(std::move(widget)) {}

// Const covers only the pointer here: the widget itself changes, so every copy of this part has
// the new style too.
Part Part::styled(std::string_view style) const {
  widget_->setStyle(style);
  return *this;
}

Part Part::weighted(float weight) const {
  widget_->setWeight(weight);
  return *this;
}

Part Part::labelled(std::string label) const {
  widget_->setLabel(std::move(label));
  return *this;
}

// Registers no Back button, unlike a dialog or a panel with a close part.
void Screen(engine::Window& window, std::string label, const Parts& parts) {
  fill(window, {Box("frame", parts)}).styled("screen").labelled(std::move(label));
  engine::Stage::Instance->place(window);
}

void Sheet(engine::Window& window, const Header& header, const Parts& parts) { panel(window, "sheet", header, parts); }

void Popup(engine::Window& window, const Header& header, const Parts& parts) { panel(window, "popup", header, parts); }

// Registers cancel for Back but doesn't add it, so a caller who wants it seen must also put it
// among the parts. Unlike Screen, Sheet and Popup, this doesn't place the window on the stage.
void Dialog(engine::Window& window, const Part& cancel, const Parts& parts) {
  fill(window, {Box("paper", parts)}).styled("dialog");
  window.setBackButton(*cancel.widget());
}

// The caption becomes a child of the button, so it can be a manager's text field as well as a
// fixed string.
Part Button(const Part& caption, Action action) {
  const auto button = std::make_shared<engine::Button>();
  button->onClick(std::move(action));
  return fill(Part(button), {caption});
}

// Adds only the caption; a click handler has to be set elsewhere.
Part Button(engine::Button& button, const Part& caption) { return fill(button, {caption}); }

Part Primary(const Part& button) { return button.styled("primary"); }

Part Dotted(const Part& button, engine::Widget& dot) {
  dot.hide();
  return fill(button, {Part(dot).styled("dot")});
}

Part Buttons(const Parts& buttons) { return Box("buttons", buttons); }

Part Box(std::string_view style, const Parts& parts) {
  return fill(Part(std::make_shared<engine::Widget>()), parts).styled(style);
}

Part Group(engine::Widget& group, const Parts& parts) { return fill(group, parts).styled("group"); }

Part Row(const Parts& parts) { return Box("row", parts); }

Part Scroll(const Parts& parts) { return fill(Part(std::make_shared<engine::ScrollView>()), parts); }

Part Scroll(engine::ScrollView& view, const Parts& parts) { return fill(view, parts); }

Part Paper(const Parts& parts) { return Scroll(parts).styled("paper"); }

Part Paper(engine::ScrollView& view, const Parts& parts) { return Scroll(view, parts).styled("paper"); }

Part Slip(const Parts& parts) { return Box("paper", parts); }

Part Fret() { return Box("fret", {}); }

Part Heading(const Part& text) { return text.styled("heading"); }

Part Prose(const Part& text) { return text.styled("prose"); }

Part Note(const Part& text) { return text.styled("note"); }

Part Lead(const Part& text) { return text.styled("lead"); }

Part Flag(engine::Text& text) { return Part(text).styled("flag"); }

Part Facts(const std::vector<Fact>& facts) { return listOfFacts("facts", facts); }

Part Figures(const std::vector<Fact>& facts) { return listOfFacts("figures", facts); }

// Names and figures are paired by position, so both must list the attributes in the same order,
// and the names must be at least as many as the points.
Part Attributes(属性显示& points) {
  std::vector<Fact> facts;
  for (size_t i = 0; i < points.size(); ++i) facts.push_back({std::string(属性名称表[i]), points[i]});
  return Figures(facts);
}

Part Ledger(const std::vector<Fact>& columns) { return listOfFacts("ledger", columns); }

Part Progress(const Part& from, engine::Slider& bar, const Part& to) { return Box("progress", {from, bar, to}); }

// The limit appears in the hint as well: a maxLength of 4 gives 至多4字.
Part NameField(engine::InputField& field, size_t maxLength) {
  field.setOptions({.maxLength = maxLength, .hint = formatted("至多{}字", maxLength)});
  return field;
}

Part AmountField(engine::InputField& field) {
  field.setOptions({.maxLength = kLongestAmount, .numeric = true, .hint = "请输入整数"});
  return field;
}

// The handler is attached after the options are set, so filling the list can't run it.
Part Choice(engine::Dropdown& dropdown, std::vector<std::string> options, Action onChange) {
  dropdown.setOptions(std::move(options));
  dropdown.onChange(std::move(onChange));
  return dropdown;
}

Part Tabs(engine::Dropdown& dropdown, std::string label, std::vector<std::string> options, Action onChange) {
  return Choice(dropdown, std::move(options), std::move(onChange)).styled("tabs").labelled(std::move(label));
}

// The position of an option is its meaning, from 0 for no saving to 3 for yearly, so the order
// must not change. No handler is passed, and Choice's empty default applies.
Part AutoSaveChoice(engine::Dropdown& dropdown) {
  return Choice(dropdown, {"不自动存档", "每旬自动存档", "每月自动存档", "每年自动存档"});
}

// Both buttons have the caption 切换, so each gets a label of its own: for 自动缴纳 they are 切换自动缴纳 and
// 切换日志通知.
Part AutoSwitches(std::string_view feature, engine::Text& state, Action switchState, engine::Text& noticeState,
                  Action switchNotice) {
  const auto line = [](const std::string& label, engine::Text& text, Action action) {
    return Fact{label, text, Button("切换", std::move(action)).labelled("切换" + label)};
  };
  return Facts({line(std::string(feature), state, std::move(switchState)),
                line("日志通知", noticeState, std::move(switchNotice))});
}

// The layout is stored in the row template and captures the columns by value, so it doesn't depend
// on the caller's vector, which may be a temporary.
Part Table(engine::List& list, engine::Template<信息条>& row, const std::vector<Column>& columns,
           std::string emptyText) {
  row.setLayout([columns](信息条& made) {
    made.setStyle("line");
    // The cells get their full number before the loop, because each Part refers to an element in
    // place. Resizing the vector afterwards could move the texts and leave those references
    // dangling.
    made.单元格 = std::vector<engine::Text>(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) made.add(Part(made.单元格[i]).weighted(columns[i].weight).widget());
  });
  list.setEmptyText(std::move(emptyText));
  return Paper({columnHeads(columns), list}).styled("paper table");
}

// A row with fewer cells than columns throws std::out_of_range at row.at(i), while surplus cells
// are left out: with two columns, a row of three strings shows its first two.
Part Chart(const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows) {
  Parts lines{columnHeads(columns)};
  for (const auto& row : rows) {
    Parts cells;
    for (size_t i = 0; i < columns.size(); ++i) cells.push_back(Part(row.at(i)).weighted(columns[i].weight));
    lines.push_back(Box("line", cells));
  }
  return Box("chart", lines);
}

}  // namespace scene
