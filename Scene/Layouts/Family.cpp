/*
 * Builds the family windows: members by generation, one member's details, marriage, lineage and
 * family management. LayOut hands the manager to one helper per subject. The card functions turn
 * numbered cells into labelled rows, so they depend on the order in which the cells are filled.
 * Fees shown to the player are taken from the manager's constants when the layout runs.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scene/PlaceTable.h"
#include "Scripts/Managers/JiaZuManager.h"

namespace scene {
namespace {

using M = JiaZuManager;

// MemberCard uses indices 0 to 11 once each, so this count and the card have to change together.
constexpr size_t kMemberCells = 12;
// Two leading cells, the attributes from index 2, and the total at index 8.
constexpr size_t kCandidateCells = 9;

// Lays out one family member in four rows. The health bar is a member of the card and not one of
// its numbered cells; cell 9 stands next to it.
Parts MemberCard(家族信息条& card) {
  const auto cell = [&card](size_t index, float weight = 1) { return Part(card.单元格[index]).weighted(weight); };
  const Part health =
      Row({Part("健康").styled("label"), Part(card.健康条).weighted(2).labelled("健康值"), cell(9).styled("aside")});
  // Rows two and three use the same weights, 1.3 and then 1 three times, so their columns line up.
  // The cells run down before across: 1 stands above 2, and 3 to 5 above 6 to 8.
  return {Row({cell(0, 3), cell(11).styled("aside")}), Row({cell(1, 1.3F), cell(3), cell(4), cell(5)}),
          Row({cell(2, 1.3F), cell(6), cell(7), cell(8)}), Row({cell(10, 1.17F), health})};
}

// Lays out one marriage candidate: two leading cells and the total on top, the separate attributes
// below.
Parts CandidateCard(信息条& card) {
  auto& cells = card.单元格;
  std::vector<Fact> points;
  // Attribute i is read from cell 2 + i, in the order of the name table. As cell 8 holds the
  // total, there is room for six attributes, in cells 2 to 7; a seventh would read the total.
  for (size_t i = 0; i < 属性名称表.size(); ++i) points.push_back({std::string(属性名称表[i]), cells[2 + i]});
  return {Row({cells[0], cells[1], Part("综合属性").styled("label"), Part(cells[8]).styled("aside").weighted(0.35F)}),
          Figures(points)};
}

// Shows one generation at a time. Picking a tab passes its position to the manager, so the tab
// names have to stay in the order the manager numbers them.
void Members(M& m) {
  // A reference to the manager's own dropdown, so the handler capturing it below still refers to
  // that member after this function returns. The manager has to outlive the handler.
  engine::Dropdown& tabs = m.家族界面_列表关系选择框;
  Sheet(m.家族界面, {"家族", Close(m, &M::控制家族界面显示), Help(m, &M::家族界面_帮助)},
        {Tabs(tabs, "辈分", {M::列表关系名称表.begin(), M::列表关系名称表.end()},
              [&m, &tabs] { m.设置当前列表关系序号(tabs.value()); }),
         Part(m.家族界面_当前列表关系显示).styled("caption"),
         Cards(m.家族列表父物体, m.家族信息条预制体, kMemberCells, MemberCard, "这一代暂无成员"),
         Buttons({Button("家族世系", m, &M::控制家族世系界面显示), Button("家族管理", m, &M::控制家族管理界面显示),
                  Dotted(Primary(Button("家族姻缘", m, &M::控制家族姻缘界面显示)), m.家族界面_家族姻缘红点显示)})});
}

// Lays out one member's details and the renaming popup. The rename button sits in a group of its
// own, so it can be handled apart from the rest of the sheet.
void Member(M& m) {
  Sheet(m.家族成员详情界面, {"成员详情", Close(m, &M::控制家族成员详情界面显示)},
        {Paper({Lead(m.家族成员详情界面_姓名显示),
                Figures({{"年龄", m.家族成员详情界面_年龄显示},
                         {"健康值", m.家族成员详情界面_健康值显示},
                         {"位置", m.家族成员详情界面_位置显示}}),
                Facts({{"关系", m.家族成员详情界面_关系显示},
                       {"出生日期", m.家族成员详情界面_出生日期显示},
                       {"父亲", m.家族成员详情界面_父亲显示},
                       {"母亲", m.家族成员详情界面_母亲显示},
                       {"配偶", m.家族成员详情界面_配偶显示}}),
                Attributes(m.家族成员详情界面_属性点数显示)}),
         Part("家人的健康值可在家族管理中补充").styled("caption"),
         Group(m.家族成员详情界面_更名选项, {Buttons({Primary(Button("更名", m, &M::控制家族成员更名界面显示))})})});

  Popup(m.家族成员更名界面, {"成员更名", Close(m, &M::控制家族成员更名界面显示)},
        {Paper({Facts({{"名称", NameField(m.家族成员更名界面_名称输入框, kShortName)}}),
                Note(formatted("姓氏不变。更名花费{}铢，观看广告则免费。", M::更名费用))}),
         Buttons({Button("免费更名", m, &M::家族成员更名界面_免费更名),
                  Primary(Button("更名", m, &M::家族成员更名界面_更名))})});
}

// Leads from the unmarried members to the candidates found for one of them.
void Marriage(M& m) {
  Sheet(m.家族姻缘界面, {"家族姻缘", Close(m, &M::控制家族姻缘界面显示)},
        {Part(formatted("点选成员为其相亲，每次花费{}铢", M::相亲费用)).styled("caption"),
         Table(m.家族姻缘列表父物体, m.家族姻缘信息条预制体,
               {{"姓名", 8}, {"年龄", 3.3F}, {"关系", 5}, {"综合属性", 4}}, "暂无年满18岁的未婚成员")});

  // The fee is spent, so nothing but a marriage or a confirmed 放弃 closes it.
  Sheet(m.家族姻缘选择界面, {"选择配偶"},
        {Part("点选一位，即可成婚").styled("caption"),
         Cards(m.家族姻缘选择列表父物体, m.家族姻缘选择信息条预制体, kCandidateCells, CandidateCard, ""),
         Buttons({Button("放弃", m, &M::家族姻缘选择界面_放弃), Button("换一批", m, &M::家族姻缘选择界面_换一批)})});
}

void Lineage(M& m) {
  Sheet(m.家族世系界面, {"家族世系", Close(m, &M::控制家族世系界面显示)},
        {Table(m.家族世系列表父物体, m.家族世系信息条预制体, {{"世系", 4}, {"姓名", 8}, {"终年", 4}},
               "尚未传代，暂无世系")});

  Popup(m.家族世系详情界面, {"世系详情", Close(m, &M::控制家族世系详情界面显示)},
        {Paper({Lead(m.家族世系详情界面_姓名显示), Facts({{"世系", m.家族世系详情界面_世系显示},
                                                          {"终年", m.家族世系详情界面_年龄显示},
                                                          {"出生年月", m.家族世系详情界面_出生年月显示},
                                                          {"逝世年月", m.家族世系详情界面_逝世年月显示}})})});
}

// Lists the prestige needed for each family level, straight from the level table.
Part Levels() {
  return Chart({{"等级"}, {"所需声望"}}, 家族等级表, [](const 家族门第& level) -> std::vector<std::string> {
    return {std::string(level.名称), std::to_string(level.所需声望值)};
  });
}

void Management(M& m) {
  Sheet(m.家族管理界面, {"家族管理", Close(m, &M::控制家族管理界面显示)},
        {Paper({Facts({{"家族等级", m.家族管理界面_家族等级显示},
                       {"家族声望", m.家族管理界面_家族声望显示},
                       {"家族所在地", m.家族管理界面_家族所在地显示}}),
                Levels(), Note("成员成婚可获得声望，提升等级不消耗声望。等级越高，年少成员每年增长的属性可能越多。")}),
         Buttons({Button("迁移家族", m, &M::控制家族所在地选择界面显示),
                  Button("补充健康", m, &M::家族管理界面_一键补充家族成员健康值),
                  Primary(Button("提升等级", m, &M::家族管理界面_提升等级))})});

  // Uses the shared place table, with the fee and the people who move along stated above it.
  Sheet(m.家族所在地选择界面, {"迁移家族", Close(m, &M::控制家族所在地选择界面显示)},
        {Part(formatted("迁移花费{}铢，除您本人外的在世成员随迁", M::迁居费用)).styled("caption"),
         PlaceTable(m.家族所在地选择列表父物体, m.家族所在地选择信息条预制体)});
}

}  // namespace

void LayOut(JiaZuManager& m) {
  Members(m);
  Member(m);
  Marriage(m);
  Lineage(m);
  Management(m);
}

}  // namespace scene
