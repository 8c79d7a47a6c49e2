/*
 * Shows the family's past heads as a list and, on a click, one of them in detail. The clicked
 * number is stored when the detail panel opens, and each detail is then looked up by it; closing
 * the list panel empties its rows.
 */
#include "Scripts/Managers/JiaZuManager.h"

#include "Scripts/Managers/Panel.h"

void JiaZuManager::控制家族世系界面显示() {
  if (切换界面(家族世系界面)) return 生成家族世系列表();
  销毁家族世系列表();
}

void JiaZuManager::生成家族世系列表() {
  家族世系信息条预制体.fillList(家族世系列表父物体, 家族().家族世系列表, [this](信息条& 条, const 家族世系属性& 先人) {
    条.绑定(先人.序号, [this] { 控制家族世系详情界面显示(); })
        .填写(formatted("第<color=black>{}</color>代", 先人.序号), 黑(先人.姓名),
              formatted("<color=black>{}</color>岁", 先人.年龄));
  });
}

void JiaZuManager::销毁家族世系列表() { 家族世系列表父物体.clear(); }

void JiaZuManager::控制家族世系详情界面显示() {
  if (!切换界面(家族世系详情界面)) return;
  预操作世系号 = 所选序号();
  刷新家族世系详情界面();
}

void JiaZuManager::刷新家族世系详情界面() {
  家族世系详情界面_世系显示.set("第<color=black>{}</color>代", 预操作世系号);
  家族世系详情界面_姓名显示.set(家族().获取家族世系姓名(预操作世系号));
  家族世系详情界面_年龄显示.set("<color=black>{}</color>岁", 家族().获取家族世系年龄(预操作世系号));
  家族世系详情界面_出生年月显示.set(家族().获取家族世系出生年月(预操作世系号));
  家族世系详情界面_逝世年月显示.set(家族().获取家族世系逝世年月(预操作世系号));
}
