/*
 * Builds the save sheet and the load sheet in one loop, so a slot has the same position and
 * heading in both.
 */
#include "Scene/Layouts.h"
#include "Scene/Parts.h"
#include "Scripts/Managers/CunDangManager.h"

namespace scene {

void LayOut(CunDangManager& m) {
  using M = CunDangManager;
  Parts toSave{Note("选定存档位后，本局的自动存档也将写入该处。")};
  Parts toLoad;
  for (int32_t slot = 1; slot <= M::存档位数量; ++slot) {
    // Captures the slot by reference but is called within the same turn of the loop; Button copies
    // the number into the handler, which runs later.
    const auto button = [&](const char* caption, void (M::*operation)(int32_t)) {
      return Button(caption, m, operation, slot).labelled(formatted("{}存档位{}", caption, slot));
    };
    // Slots count from 1 and labels from 0, so slot 1 takes the label at 0.
    const auto label = [&](auto& labels) {
      return Box("slot", {Heading(formatted("存档位{}", slot)), labels.at(static_cast<size_t>(slot - 1))});
    };
    toSave.push_back(Row({label(m.写档_存档), Primary(button("保存", &M::存档界面_保存))}));
    toLoad.push_back(Row({label(m.读档_存档), button("修复", &M::修复存档位), Primary(button("读取", &M::读取存档))}));
  }
  Sheet(m.存档界面, {"存档", Close(m, &M::控制存档界面显示)}, {Paper(toSave)});
  Sheet(m.读档界面, {"读取存档", Close(m, &M::控制读档界面显示)}, {Paper(toLoad)});
}

}  // namespace scene
