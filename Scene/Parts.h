#pragma once

// The parts that every layout is made of. The stylesheet styles these, so a new panel needs no CSS of its own.

#include <functional>

#include "Engine/Widgets.h"
#include "Scripts/Items/AttributeTexts.h"
#include "Scripts/Items/Row.h"

namespace scene {

using engine::Action;
using engine::formatted;

/// A widget on its way to its place: a manager's field, a fixed text, or what another part has made.
class Part {
 public:
  Part(engine::Widget& field);
  Part(const char* text);
  Part(std::string text);
  explicit Part(std::shared_ptr<engine::Widget> widget);

  const std::shared_ptr<engine::Widget>& widget() const { return widget_; }
  Part styled(std::string_view style) const;
  /// Its share of the row that it stands in.
  Part weighted(float weight) const;
  /// What a screen reader calls it.
  Part labelled(std::string label) const;

 private:
  std::shared_ptr<engine::Widget> widget_;
};
using Parts = std::vector<Part>;

/// A manager's operation, with its arguments, as a handler.
template <class Manager, class Operation, class... Args>
Action Call(Manager& manager, Operation operation, Args... args) {
  return [&manager, operation, args...] { std::invoke(operation, manager, args...); };
}

// Windows

/// What stands above a panel's contents.
struct Header {
  Part title;
  /// From `Close`; the Back key presses it too. Without one, the panel closes only through its own actions.
  std::optional<Part> close;
  /// A `Help` button or a short figure.
  std::optional<Part> corner;
};

/// Fills the game's area, without a header.
void Screen(engine::Window& window, std::string label, const Parts& parts);
/// A panel that fills the game's area: usually a `Paper`, `Table` or `Cards`, and below it rows of `Buttons`.
void Sheet(engine::Window& window, const Header& header, const Parts& parts);
/// A panel only as tall as its contents, at the bottom, over whatever opened it.
void Popup(engine::Window& window, const Header& header, const Parts& parts);
/// A silk card in the middle of the screen, for a window that is made from a template. Back presses `cancel`.
void Dialog(engine::Window& window, const Part& cancel, const Parts& parts);

// Buttons

Part Button(const Part& caption, Action action);
/// Gives a button that is a field its caption.
Part Button(engine::Button& button, const Part& caption);
template <class Manager, class Operation, class... Args>
Part Button(const Part& caption, Manager& manager, Operation operation, Args... args) {
  return Button(caption, Call(manager, operation, args...));
}
template <class Manager, class Operation>
Part Close(Manager& manager, Operation operation) {
  return Button("返回", manager, operation).styled("plain");
}
template <class Manager, class Operation>
Part Help(Manager& manager, Operation operation) {
  return Button("帮助", manager, operation).styled("plain");
}
/// The one thing that a panel is mostly opened for.
Part Primary(const Part& button);
/// Puts a red dot, which starts hidden, on a button.
Part Dotted(const Part& button, engine::Widget& dot);
/// One row of equally wide buttons; four of four characters each fit.
Part Buttons(const Parts& buttons);

// Boxes

Part Box(std::string_view style, const Parts& parts);
/// Parts that a manager shows and hides together; they lie as if they stood in its place.
Part Group(engine::Widget& group, const Parts& parts);
/// Side by side. Buttons keep their width and the rest share what is left.
Part Row(const Parts& parts);
/// Takes the free height and scrolls.
Part Scroll(const Parts& parts);
Part Scroll(engine::ScrollView& view, const Parts& parts);
/// Silk that takes the free height and scrolls. Black text belongs on it.
Part Paper(const Parts& parts);
Part Paper(engine::ScrollView& view, const Parts& parts);
/// Silk only as tall as its contents: a few facts above a list.
Part Slip(const Parts& parts);
/// The gold meander.
Part Fret();

// Texts and figures

/// Names a section of a paper.
Part Heading(const Part& text);
/// A paragraph.
Part Prose(const Part& text);
/// A hint in small print.
Part Note(const Part& text);
/// The one figure or name that a panel is about, large and centred.
Part Lead(const Part& text);
/// A banner of up to four characters.
Part Flag(engine::Text& text);

struct Fact {
  std::string label;
  /// A text, a field, a choice or a bar.
  Part value;
  /// After the value: a button that acts on it, or a bar's figure.
  std::optional<Part> extra;
};
/// A line for each: the label on the left, the value on the right.
Part Facts(const std::vector<Fact>& facts);
/// Short figures three to a line, each under its label.
Part Figures(const std::vector<Fact>& facts);
/// The six attributes as `Figures`.
Part Attributes(属性显示& points);
/// Texts side by side, each under its label, in which a name's line and a figure's line alternate. They end level.
Part Ledger(const std::vector<Fact>& columns);
/// The way from one rank to the next.
Part Progress(const Part& from, engine::Slider& bar, const Part& to);

// Input

/// Chinese characters that the label of a person's name, a banner, an era or a title has room for.
constexpr size_t kShortName = 4;
/// The same for a workshop's name.
constexpr size_t kLongName = 6;

Part NameField(engine::InputField& field, size_t maxLength);
Part AmountField(engine::InputField& field);
Part Choice(
    engine::Dropdown& dropdown, std::vector<std::string> options, Action onChange = [] {});
/// A choice with every option in sight, four to a line.
Part Tabs(engine::Dropdown& dropdown, std::string label, std::vector<std::string> options, Action onChange);

/// By `自动存档序号`.
Part AutoSaveChoice(engine::Dropdown& dropdown);

/// `first`, the option for "nothing chosen", and then a name from each row of a table.
template <class Rows, class Name = std::identity>
std::vector<std::string> Options(std::string first, const Rows& rows, Name name = {}) {
  std::vector<std::string> options{std::move(first)};
  for (const auto& row : rows) options.emplace_back(std::invoke(name, row));
  return options;
}

/// The two switches of an automatic feature, each beside its state.
Part AutoSwitches(std::string_view feature, engine::Text& state, Action switchState, engine::Text& noticeState,
                  Action switchNotice);

// Lists

struct Column {
  std::string head;
  /// Best given as the number of Chinese characters that its widest cell needs; a digit is a little over half of one.
  float weight = 1;
};

/// A paper with column heads and a row for each record.
Part Table(engine::List& list, engine::Template<信息条>& row, const std::vector<Column>& columns,
           std::string emptyText = "");
/// A table whose rows never change and can't be tapped. It goes on a paper.
Part Chart(const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows);
/// A chart of a constant table, with the cells that `cells` writes for each entry.
template <class Table, class Cells>
Part Chart(const std::vector<Column>& columns, const Table& table, Cells cells) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(std::size(table));
  for (const auto& entry : table) rows.push_back(cells(entry));
  return Chart(columns, rows);
}

/// A paper with a card for each record that has too many cells for a line. `layout` gives each card its lines.
template <class Card, class Layout>
Part Cards(engine::List& list, engine::Template<Card>& card, size_t cells, Layout layout, std::string emptyText) {
  card.setLayout([cells, layout](Card& made) {
    made.setStyle("card");
    made.单元格 = std::vector<engine::Text>(cells);
    for (const Part& line : Parts(layout(made))) made.add(line.widget());
  });
  list.setEmptyText(std::move(emptyText));
  return Paper({list}).styled("paper table");
}

}  // namespace scene
