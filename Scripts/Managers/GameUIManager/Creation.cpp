/*
 * Gathers the choices for a new character and turns them into a running game. Opening the form
 * resets it and deals out a random split; the buttons then move single points between the
 * attributes and the unassigned pool. Finishing checks the fields one after another, asks for
 * confirmation, fills the stores and only then enters the main screen. The home place is picked in
 * a second panel that reports back to the form.
 */
#include "Scripts/Managers/GameUIManager.h"

#include "Scripts/Ads/RewardManager.h"
#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/Places.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/CunDangManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

// The attributes and the unassigned pool together always make 100, since each change to one side
// is balanced on the other.
constexpr int32_t 总点数 = 100;
constexpr int32_t 随机保底点数 = 5;
/// Binds only the + button: a random split may go beyond it.
constexpr int32_t 单项上限 = 50;
constexpr int32_t 颇有家资 = 2;

constexpr std::string_view 开局须知 =
    "欢迎您体验《Quorvane2》测试版，以下是开局须知，请您阅读！\r\n"
    "1.您的角色每月会降低一定的健康值，您的健康值可以在【个人界面】补充。此外，家族成员的健康值可以在【家族界面-家族成员详情界面】补充。\r\n"
    "2.每回合会消耗食粮，每人每旬消耗10斤，消耗食粮成员为您自身和配偶以及未成婚的子女，食粮不能直接购买，需要在【农业界面-农作物加工界面】进行农作物加工获得，农作物可以通过农业种植和直接购买获得，您可在【农业界面-仓廪界面】购买农作物。\r\n"
    "3.您可通过【事务界面】接取事务，完成事务可获得对应奖励。\r\n"
    "4.您每年需缴纳赋税，具体详情可在【赋税界面】查看。\r\n"
    "5.您及家族成员成婚需要在【家族界面-家族姻缘界面】完成。\r\n"
    "6.您的继承人需满足【在世、年龄达到18岁且关系为子】，无符合条件的继承人将无法继承。\r\n"
    "7.若势力灭亡则将无法复活或继承。\r\n"
    "8.您在存档过程中切勿关闭游戏，以免造成存档损坏。\r\n"
    "9.本须知可在【设置界面】随时查看，更多问题或者反馈欢迎您加入官方群进行交流。";

// The realm's store is filled only by a new game, so creation reads the table that it is filled from.
std::string_view 获取系统地方名称(int32_t 序号) { return 查地方表(序号).名称; }

}  // namespace

void GameUIManager::控制角色创建界面显示() {
  if (!切换界面(角色创建界面)) return;
  角色创建界面_姓氏输入框.set("");
  角色创建界面_名称输入框.set("");
  角色创建界面_旗号输入框.set("");
  角色创建界面_擅长选择框.set(0);
  角色创建界面_家境选择框.set(0);
  // Cleared before the random split, because the split ends by redrawing the form, including the
  // home place.
  角色创建界面_本籍序号 = 0;
  角色创建界面_随机分配属性();
}

void GameUIManager::刷新角色创建界面UI显示() {
  角色创建界面_待分配点数显示.set("待分配点数:{}", 角色创建界面_待分配点数);
  if (角色创建界面_本籍序号 == 0) {
    角色创建界面_本籍显示.set("未选择");
  } else {
    角色创建界面_本籍显示.set("本籍:<color=black>{}</color>", 获取系统地方名称(角色创建界面_本籍序号));
  }
  for (size_t i = 0; i < 属性名称表.size(); ++i) {
    角色创建界面_属性点数显示[i].set("{}:<color=black>{}</color>", 属性名称表[i], 角色创建界面_属性点数[i]);
  }
}

void GameUIManager::角色创建界面_增加属性(int32_t 序号) {
  // 序号 counts from 1 and the array from 0. A number out of range makes at() throw, 0 included, as
  // it wraps to a huge index.
  int32_t& 点数 = 角色创建界面_属性点数.at(static_cast<size_t>(序号 - 1));
  if (角色创建界面_待分配点数 <= 0) return 提示("待分配点数不足！");
  if (点数 >= 单项上限) return 提示("{}点数达到上限！", 查表(属性名称表, 序号));
  ++点数;
  --角色创建界面_待分配点数;
  刷新角色创建界面UI显示();
}

void GameUIManager::角色创建界面_减少属性(int32_t 序号) {
  int32_t& 点数 = 角色创建界面_属性点数.at(static_cast<size_t>(序号 - 1));
  // Points can be taken down to 0, below the 5 that a random split guarantees.
  if (点数 <= 0) return 提示("{}点数不足！", 查表(属性名称表, 序号));
  --点数;
  ++角色创建界面_待分配点数;
  刷新角色创建界面UI显示();
}

void GameUIManager::角色创建界面_随机分配属性() {
  属性点数组& 点数 = 角色创建界面_属性点数;
  点数.fill(随机保底点数);
  // What remains after each attribute has its 5: with n attributes the pool starts at 100 - 5n.
  // The loop below hands it out point by point and ends with the pool at 0, so a random split can
  // be confirmed as it is.
  角色创建界面_待分配点数 = 总点数 - 随机保底点数 * static_cast<int32_t>(点数.size());
  for (; 角色创建界面_待分配点数 > 0; --角色创建界面_待分配点数) ++点数[随机位置(点数.size())];
  const auto 项数 = static_cast<int32_t>(点数.size());
  // Shuffles the finished values among the attributes. Swapping changes neither the total nor the
  // minimum of 5.
  for (int32_t i = 0; i < 项数; ++i)
    std::swap(点数.at(static_cast<size_t>(i)), 点数.at(static_cast<size_t>(随机数(i, 项数))));
  刷新角色创建界面UI显示();
}

void GameUIManager::角色创建界面_旗号同步姓氏() {
  if (角色创建界面_姓氏输入框.isEmpty()) return 提示("姓氏为空，无法同步！");
  角色创建界面_旗号输入框.set(角色创建界面_姓氏输入框.text());
}

void GameUIManager::角色创建界面_家境介绍() {
  系统提示("家境介绍",
           "选择平平常常：<color=black>正常开局</color>\r\n选择颇有家资：<color=black>需观看广告，钱+5000铢</color>");
}

void GameUIManager::角色创建界面_擅长介绍() {
  系统提示("擅长介绍", "选择擅长的属性，开局后该属性+<color=black>5</color>点。");
}

void GameUIManager::角色创建界面_难度系统提示() {
  系统提示(
      "难度介绍",
      "本游戏分为两种游戏难度，在简易难度中，AI不会主动对玩家发起进攻，仅为防御。在试炼难度中，AI会主动对玩家发起进攻。");
}

void GameUIManager::角色创建_完成() {
  if (角色创建界面_姓氏输入框.isEmpty()) return 提示("请输入姓氏！");
  if (角色创建界面_名称输入框.isEmpty()) return 提示("请输入名称！");
  if (角色创建界面_旗号输入框.isEmpty()) return 提示("请输入旗号！");
  // Joined, so that a word that spans the two names is caught along with one inside either.
  if (!通过敏感词检测(角色创建界面_姓氏输入框.text() + 角色创建界面_名称输入框.text())) return;
  if (!通过敏感词检测(角色创建界面_旗号输入框.text())) return;
  // For these choices 0 means that nothing is selected yet, which is the state the form opens in.
  if (角色创建界面_擅长选择框.value() == 0) return 提示("请选择擅长！");
  if (角色创建界面_家境选择框.value() == 0) return 提示("请选择家境！");
  if (角色创建界面_本籍序号 == 0) return 提示("请选择本籍！");
  // Points left over block the start, so a new character has all 100 assigned.
  if (角色创建界面_待分配点数 > 0) return 提示("待分配点数未全部分配！");

  const std::string& 家境 = 角色创建界面_家境选择框.chosenText();
  std::string 问题 = formatted("您确定要选择家境：<color=black>{}</color>开局吗？", 家境);
  if (角色创建界面_家境选择框.value() == 颇有家资)
    问题 += formatted("（选择家境：<color=black>{}</color>需观看广告！）", 家境);
  确认(问题, [this] { 角色创建界面_完成逻辑(); });
}

void GameUIManager::角色创建界面_完成逻辑() {
  // The stores must be filled before the main screen is entered, because entering draws from them.
  玩家().初始化全部数据({.姓氏 = 角色创建界面_姓氏输入框.text(),
                         .名称 = 角色创建界面_名称输入框.text(),
                         .旗号 = 角色创建界面_旗号输入框.text(),
                         .属性点数 = 角色创建界面_属性点数,
                         .本籍序号 = 角色创建界面_本籍序号,
                         .擅长序号 = 角色创建界面_擅长选择框.value(),
                         .自动存档序号 = 角色创建界面_自动存档选择框.value()});
  进入游戏主界面();
  // Must follow 进入游戏主界面, which closes open panels and dialogs; opened earlier, the save panel and
  // the notice would vanish at once.
  CunDangManager::Instance->控制存档界面显示();
  弹出开局须知界面();
  // The advertisement comes last, when the new game already exists to receive its reward.
  if (角色创建界面_家境选择框.value() == 颇有家资) RewardManager::Instance->SetID(奖励序号::颇有家资);
}

void GameUIManager::弹出开局须知界面() { 系统提示("开局须知", 开局须知); }

void GameUIManager::控制本籍选择界面显示() {
  if (切换界面(本籍选择界面)) return 生成本籍选择界面列表();
  销毁本籍选择界面列表();
  // Closing the picker redraws the form, which is how a new choice reaches its label.
  刷新角色创建界面UI显示();
}

void GameUIManager::生成本籍选择界面列表() {
  本籍选择信息条预制体.fillList(本籍选择列表父物体, std::vector(地方表.begin(), 地方表.end()),
                                [this](信息条& 条, const auto& 此地) {
                                  条.绑定(此地.序号, [this] {
                                      本籍选择界面_选择();
                                    }).填写(此地.名称, DiFangData::返回郡国名称内容(此地.郡国序号));
                                });
}

void GameUIManager::销毁本籍选择界面列表() { 本籍选择列表父物体.clear(); }

void GameUIManager::本籍选择界面_选择() {
  // Held apart from the real choice until confirmed, so declining keeps the home place chosen
  // before.
  预选择本籍序号 = 所选序号();
  确认(formatted("您确定要选择<color=black>{}</color>作为本籍吗？", 获取系统地方名称(预选择本籍序号)),
       [this] { 本籍选择界面_选择逻辑(); });
}

void GameUIManager::本籍选择界面_选择逻辑() {
  角色创建界面_本籍序号 = 预选择本籍序号;
  // The picker is open at this point, so the toggle closes it, empties the list and redraws the
  // form.
  控制本籍选择界面显示();
  提示("选择完成！");
}
