/*
 * Drives windows and widgets through a stage on fake ports and checks which input they accept,
 * when the root's revision moves, and how rows, routines and delays run over the frames. A window
 * is placed on the stage before it is shown. Input goes in by widget id, and its effect is read
 * from return values, event counts and the widgets themselves.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Tests/Support/FakePorts.h"

namespace engine {
namespace {

/// A window with one of each kind of input.
struct Form : Window {
  Button button;
  InputField field;
  Dropdown dropdown;
  Slider slider;
  // Counts the button, the dropdown and the slider. The field has no handler, so four accepted
  // inputs make three events.
  int events = 0;

  explicit Form(Layer layer = Layer::Dialog) : Window(layer) {
    dropdown.setOptions({"a", "b"});
    slider.makeAdjustable();
    button.onClick([this] { ++events; });
    dropdown.onChange([this] { ++events; });
    slider.onChange([this] { ++events; });
    for (Widget* widget : std::initializer_list<Widget*>{&button, &field, &dropdown, &slider}) add(*widget);
  }
};

class OnStage : public testing::Test {
 protected:
  // Declared before the engine, because members are built in order and the engine takes its ports
  // from here.
  FakePorts machine;
  Engine engine{machine.ports()};
  Stage& stage = engine.stage();

  void open(Window& window) {
    stage.place(window);
    window.show();
  }

  /// How many of the four kinds of input the form takes.
  int inputsTaken(Form& form) {
    // The sum doesn't short-circuit, so a refused input doesn't keep the others from being tried.
    return stage.tap(stage.idOf(form.button)) + stage.edit(stage.idOf(form.field), "1") +
           stage.choose(stage.idOf(form.dropdown), 1) + stage.slide(stage.idOf(form.slider), 1);
  }
};

TEST_F(OnStage, OnlyTheTopmostWindowTakesInput) {
  Form dialog(Layer::Dialog);
  Form first(Layer::Panel);
  Form second(Layer::Panel);
  open(dialog);
  open(second);
  open(first);
  EXPECT_EQ(inputsTaken(first), 0) << "A higher layer lies above, though it opened earlier";
  EXPECT_EQ(first.field.text(), "");
  EXPECT_EQ(inputsTaken(dialog), 4);

  dialog.hide();
  // Hiding and reopening puts the second panel on top of the first, which was opened last.
  second.hide();
  second.show();
  first.show();
  EXPECT_EQ(inputsTaken(dialog) + inputsTaken(first), 0) << "Showing an open window doesn't raise it";
  // A hidden field refuses input even in the topmost window, which leaves three of the four.
  second.field.hide();
  EXPECT_EQ(inputsTaken(second), 3);
}

TEST_F(OnStage, InputMustFitItsWidget) {
  Form form;
  open(form);
  EXPECT_FALSE(stage.tap(stage.idOf(form.field)));
  EXPECT_FALSE(stage.tap(12345));
  EXPECT_FALSE(stage.choose(stage.idOf(form.dropdown), 2));
  EXPECT_FALSE(stage.choose(stage.idOf(form.dropdown), -1));
  form.dropdown.set(1);
  form.slider.set(500);
  // The slider clamps to its upper end, so 500 becomes 100.
  EXPECT_EQ(form.slider.value(), 100);
  EXPECT_EQ(form.events, 0) << "A value set from code fires no handler";
}

TEST_F(OnStage, AWindowDestroyedByItsOwnButtonLivesUntilTheEventEnds) {
  Template<Form> dialogs;
  dialogs.setLayout([](Form& form) { form.setBackButton(form.button); });
  Form& dialog = dialogs.instantiate(stage.layer(Layer::Dialog));
  std::string order;
  dialog.button.onClick([&] {
    dialog.destroy();
    order += "closed, ";
  });
  // Runs after the handler that destroyed the dialog and still reads it, so the window must
  // outlive the whole event. The count is 1 because the form's own handler ran first.
  dialog.button.onClick([&order, &dialog] { order += "acted " + std::to_string(dialog.events); });
  dialog.show();
  // Taken now, because the dialog can't be asked for its button once it is gone.
  const Widget::Id button = stage.idOf(dialog.button);

  EXPECT_TRUE(stage.back());
  EXPECT_FALSE(stage.tap(button));
  EXPECT_EQ(stage.find(button), nullptr);
  EXPECT_EQ(order, "closed, acted 1");
}

TEST_F(OnStage, BackNeverReachesBelowTheTopmostWindow) {
  Form panel(Layer::Panel);
  Form ending(Layer::Ending);
  panel.setBackButton(panel.button);
  open(panel);
  open(ending);
  // The ending has no back button, and the panel's must not stand in for it.
  EXPECT_FALSE(stage.back());
  EXPECT_EQ(panel.events, 0);
}

TEST_F(OnStage, AKeyIsDownForOneFrameAndNeverFromAFieldOrUnderADialog) {
  Form panel(Layer::Panel);
  Form dialog(Layer::Dialog);
  open(panel);
  EXPECT_FALSE(stage.pressKey('L', stage.idOf(panel.field)));
  EXPECT_TRUE(stage.pressKey('L', stage.idOf(panel.button)));
  EXPECT_TRUE(stage.keyWentDown('L'));
  // Ends the frame of the accepted press, so the last check sees only the one made under the
  // dialog.
  engine.frame(0);
  open(dialog);
  stage.pressKey('L', 0);
  EXPECT_FALSE(stage.keyWentDown('L'));
}

TEST_F(OnStage, OnlyARealChangeReachesTheRoot) {
  Form form;
  Text text("same");
  form.add(text);
  open(form);
  // Three calls that change nothing follow: the same text, showing an open window, and the value
  // the slider already has.
  const uint32_t revision = stage.root().revision();
  text.set("same");
  form.show();
  form.slider.set(0);
  EXPECT_EQ(stage.root().revision(), revision);
  text.set(5);
  EXPECT_GT(stage.root().revision(), revision);
}

TEST_F(OnStage, AListMakesARowWhenFirstAskedAndKeepsItInItsPlace) {
  Form form;
  List list;
  form.add(list);
  open(form);
  Template<Button> rowOfText;
  rowOfText.setLayout([](Button& row) { row.add(std::make_shared<Text>()); });
  std::vector<int> tapped;
  // The item is captured by value, since the handler runs long after the list was filled.
  const auto fill = [&tapped](Button& row, int item) {
    static_cast<Text&>(*row.children().front()).set(item);
    row.onClick([&tapped, item] { tapped.push_back(item); });
  };
  const auto textOf = [](Widget& row) { return static_cast<Text&>(*row.children().front()).markup(); };

  rowOfText.fillList(list, std::vector{10, 11, 12, 13}, fill);
  EXPECT_EQ(list.rowCount(), 4);
  EXPECT_TRUE(list.children().empty()) << "No row is made before it is wanted";

  const uint32_t revision = stage.root().revision();
  // The last row is asked for before the first, so the order of the children can't simply be the
  // order of making.
  Widget& last = list.row(3);
  Widget& first = list.row(0);
  EXPECT_EQ(stage.root().revision(), revision) << "Making a row changes nothing that is shown";
  EXPECT_EQ(&list.row(3), &last) << "A row is made once";
  ASSERT_EQ(list.children().size(), 2);
  EXPECT_EQ(list.children().front().get(), &first) << "The rows made stand in their order";
  EXPECT_EQ(textOf(list.row(2)), "12");
  EXPECT_TRUE(stage.tap(stage.idOf(last)));
  EXPECT_EQ(tapped, std::vector{13});

  const Widget::Id gone = stage.idOf(first);
  rowOfText.fillList(list, std::vector{20}, fill);
  EXPECT_GT(stage.root().revision(), revision);
  EXPECT_EQ(stage.find(gone), nullptr) << "The old rows went with the new ones";
  EXPECT_EQ(textOf(list.row(0)), "20");
  list.clear();
  EXPECT_EQ(list.rowCount(), 0);
  list.append(std::make_shared<Text>("a line"));
  EXPECT_EQ(list.rowCount(), 1);
  EXPECT_EQ(list.children().size(), 1);
}

TEST_F(OnStage, ARoutineStepsAtOnceAndThenEachFrameUntilItEndsOrIsStopped) {
  Routine routine;
  int steps = 0;
  routine.start([&](float) { return ++steps < 3; });
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(engine.frame(1));
  EXPECT_FALSE(engine.frame(1));

  routine.start([&](float) { return ++steps > 0; });
  routine.stop();
  // The temporary routine takes its first step at once and is stopped by its destruction at the
  // end of the statement. Steps one to three belong to the first routine, the fourth to the
  // stopped one and the fifth to this one.
  Routine().start([&](float) { return ++steps > 0; });
  EXPECT_FALSE(engine.frame(1));
  EXPECT_EQ(steps, 5);
}

TEST_F(OnStage, ADelayStartedByAnotherWaitsForTheNextFrame) {
  std::string done;
  Frames::Instance->delay(2, [&] {
    done += "first";
    Frames::Instance->delay(0, [&] { done += " second"; });
  });
  engine.frame(1.5F);
  EXPECT_EQ(done, "");
  // 1.5 and 0.5 add up to exactly 2. The delay of 0 started inside the handler is still waiting,
  // so the frame reports work left.
  EXPECT_TRUE(engine.frame(0.5F));
  EXPECT_EQ(done, "first");
  EXPECT_FALSE(engine.frame(0));
  EXPECT_EQ(done, "first second");
}

}  // namespace
}  // namespace engine
