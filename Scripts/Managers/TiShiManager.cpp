/*
 * Makes a new dialog on the system canvas for each question, and shows it only after its text and
 * action are set.
 */
#include "Scripts/Managers/TiShiManager.h"

#include "Scripts/Managers/GameUIManager.h"

void TiShiManager::打开提示(std::string_view txt, engine::Action action) {
  TiShiDst& 对话框 = 提示界面预制体.instantiate(GameUIManager::Instance->系统画布);
  对话框.setLabel("提示对话框");
  对话框.内容显示.set(txt);
  对话框.确定按钮.onClick(std::move(action));
  对话框.show();
}
