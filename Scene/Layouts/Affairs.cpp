/*
 * Lays out two pairs of windows: a list and a details popup for affairs already taken on, and the
 * same for those on offer. Both pairs share their columns and their details paper. Only the
 * deadline's caption differs: time left to finish in one, time left to accept in the other.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Datas/ShiWuData.h"
#include "Scripts/Managers/ShiWuManager.h"

namespace scene {
namespace {

std::vector<Column> columns(std::string deadline) {
  return {{"序号", 3}, {"类型", 3}, {"地点", 4}, {std::move(deadline), 4}};
}

// The caller passes the group of text widgets to fill, so both popups get the same rows, each over
// its own widgets.
Part terms(事务详情& panel, std::string deadline, const Part& note) {
  return Paper({Lead(panel.事务类型显示),
                Facts({{"序号", panel.事务序号显示},
                       {"地点", panel.事务地点显示},
                       {"条件", panel.事务条件显示},
                       {"奖励", panel.事务奖励显示},
                       {std::move(deadline), panel.剩余期限显示}}),
                Note(note)});
}

}  // namespace

void LayOut(ShiWuManager& m) {
  using M = ShiWuManager;

  Sheet(m.事务界面, {"事务", Close(m, &M::控制事务界面显示)},
        {Table(m.事务列表父物体, m.事务信息条预制体, columns("完成期限"), "尚未接取事务"),
         Buttons({Primary(Dotted(Button("接取事务", m, &M::控制事务接取界面显示), m.事务接取界面_事务接取红点显示))})});

  Popup(m.事务详情界面, {"事务详情", Close(m, &M::控制事务详情界面显示)},
        {terms(m.事务详情界面, "完成期限", "须身在该地且属性达到条件。快速查找可找到该地，以便前往。"),
         Buttons({Button("放弃事务", m, &M::事务详情界面_放弃任务), Button("快速查找", m, &M::事务详情界面_快速查找),
                  Primary(Button("完成事务", m, &M::事务详情界面_完成任务))})});

  Sheet(m.事务接取界面, {"接取事务", Close(m, &M::控制事务接取界面显示)},
        {Table(m.事务接取列表父物体, m.事务接取信息条预制体, columns("接取期限"), "暂无可接取的事务，过几旬再来看看")});

  // The time allowed comes from `ShiWuData`, so the note follows the constant when it changes.
  Popup(m.事务接取详情界面, {"待接事务", Close(m, &M::控制事务接取详情界面显示)},
        {terms(m.事务接取详情界面, "接取期限",
               formatted("接取后须在{}旬内前往该地完成，逾期或放弃均无惩罚。", ShiWuData::完成期限)),
         Buttons({Primary(Button("接取", m, &M::事务接取详情界面_接取))})});
}

}  // namespace scene
