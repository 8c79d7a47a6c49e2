// Trading crops, enlarging the granary, and processing crops into food.

#include "Scripts/Datas/NongYeData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Managers/NongYeManager.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int64_t 每级升级费用 = 1000;
constexpr int64_t 最少加工斤数 = 10;

/// The crop and the amount that a panel's choice and field name.
struct 批次 {
  // 0 when no crop is chosen; otherwise a position in 农作物表 counted from 1.
  int32_t 作物;
  int64_t 斤数;

  // A field that yields no amount counts as 0, which 通过交易检测 turns away.
  批次(const engine::Dropdown& 选择框, const engine::InputField& 输入框)
      : 作物(选择框.value()), 斤数(输入框.amount64().value_or(0)) {}

  std::string_view 名称() const { return NongYeData::返回农业农作物名称(作物); }
  int64_t 总价() const { return 斤数 * NongYeData::获取农业农作物价格(作物); }
};

/// Whether both a crop and an amount are given; if not, says so.
bool 通过交易检测(const 批次& 此批) {
  if (此批.作物 != 0 && 此批.斤数 > 0) return true;
  提示(此批.作物 == 0 ? "请选择农作物！" : "请输入农作物斤数！");
  return false;
}

/// Takes the crop out of the granary if it holds that much; if not, says so.
bool 取出(int32_t 作物, int64_t 斤数) {
  // Nothing is changed unless the whole amount is there: with 50 jin in store, a request for 60
  // leaves all 50.
  const int64_t 储备 = 农业().获取仓廪农作物(作物);
  if (储备 < 斤数) {
    提示("农作物斤数不足！");
    return false;
  }
  农业().设置仓廪农作物(作物, 储备 - 斤数);
  return true;
}

// Priced by the level being left, so going from level 3 to 4 costs 3 * 1000 = 3000.
int64_t 升级费用() { return 农业().获取仓廪等级() * 每级升级费用; }

int64_t 加工所得(int32_t 作物, int64_t 斤数) {
  // The cast drops any fraction: 15 jin at a ratio of 0.5 would give 7.5, and so 7.
  return static_cast<int64_t>(static_cast<float>(斤数) * NongYeData::获取农作物加工比例(作物));
}

void 询问加工(int32_t 作物, int64_t 斤数, engine::Action 动作) {
  if (作物 == 0) return 提示("请选择农作物！");
  if (斤数 < 最少加工斤数) return 提示("农作物斤数需至少10斤！");
  确认(formatted("您确定要将<color=black>{}</color>*<color=black>{}</color>斤加工为食粮*<color=black>{}</color>斤吗？",
                 NongYeData::返回农业农作物名称(作物), 斤数, 加工所得(作物, 斤数)),
       std::move(动作));
}

/// Two lines for each crop: its name, and what `描述` says of it.
template <class 描述类型>
std::string 逐作物(描述类型 描述) {
  std::string 内容;
  for (int32_t 作物 = 1; 在表中(农作物表, 作物); ++作物)
    内容 += formatted("{}{}\r\n{}", 内容.empty() ? "" : "\r\n", NongYeData::返回农业农作物名称(作物), 描述(作物));
  return 内容;
}

// Shared by the granary and processing panels. Food is stored apart from the crops, so it gets its
// own lines ahead of them.
std::string 储备内容() {
  return formatted("食粮\r\n<color=black>{}</color>斤\r\n{}", 农业().获取仓廪食粮(),
                   逐作物([](int32_t 作物) { return 黑(农业().获取仓廪农作物(作物)) + "斤"; }));
}

}  // namespace

void NongYeManager::控制农业仓廪界面显示() {
  // Closing returns to the plot list, which is built anew; opening clears the last choice and
  // amount.
  if (!切换界面(农业仓廪界面)) return 生成农业列表();
  农业仓廪界面_农作物斤数输入框.set("");
  农业仓廪界面_农作物选择框.set(0);
  刷新农业仓廪界面UI显示();
}

void NongYeManager::刷新农业仓廪界面UI显示() {
  const int32_t 等级 = 农业().获取仓廪等级();
  农业仓廪界面_仓廪储备显示.set(储备内容());
  农业仓廪界面_农作物市价显示.set(
      逐作物([](int32_t 作物) { return 黑(NongYeData::获取农业农作物价格(作物)) + "铢/斤"; }));
  农业仓廪界面_仓廪等级显示.set("<color=black>{}</color>级", 等级);
  农业仓廪界面_仓廪容量显示.set("<color=black>{}</color>/<color=black>{}</color>", 农业().获取仓廪已使用容量(),
                                NongYeData::获取仓廪容量上限(等级));
}

void NongYeManager::农业仓廪界面_购买农作物() {
  const 批次 此批(农业仓廪界面_农作物选择框, 农业仓廪界面_农作物斤数输入框);
  if (!通过交易检测(此批)) return;
  确认(formatted("您确定要花费钱<color=black>{}</color>铢购买<color=black>{}</color>*<color=black>{}</color>斤吗？",
                 此批.总价(), 此批.名称(), 此批.斤数),
       [this] { 农业仓廪界面_购买农作物逻辑(); });
}

void NongYeManager::农业仓廪界面_购买农作物逻辑() {
  // Read again after the confirmation; nothing is carried over from the question.
  const 批次 此批(农业仓廪界面_农作物选择框, 农业仓廪界面_农作物斤数输入框);
  // Tested before paying, so a granary without room costs the player nothing.
  if (此批.斤数 > 农业().获取仓廪剩余容量()) return 提示("仓廪容量不足！");
  if (!支付(此批.总价())) return;
  // The setter takes the new total, not the amount bought.
  农业().设置仓廪农作物(此批.作物, 农业().获取仓廪农作物(此批.作物) + 此批.斤数);
  提示("购买完成！");
  刷新农业仓廪界面UI显示();
}

void NongYeManager::农业仓廪界面_卖出农作物() {
  const 批次 此批(农业仓廪界面_农作物选择框, 农业仓廪界面_农作物斤数输入框);
  if (!通过交易检测(此批)) return;
  确认(
      formatted("您确定要卖出<color=black>{}</color>*<color=black>{}</color>斤吗？您将获得钱*<color=black>{}</color>铢",
                此批.名称(), 此批.斤数, 此批.总价()),
      [this] { 农业仓廪界面_卖出农作物逻辑(); });
}

void NongYeManager::农业仓廪界面_卖出农作物逻辑() {
  const 批次 此批(农业仓廪界面_农作物选择框, 农业仓廪界面_农作物斤数输入框);
  // The crop must leave the granary before the money is paid out; a failed withdrawal ends the
  // sale with no income.
  if (!取出(此批.作物, 此批.斤数)) return;
  玩家().增加玩家钱财(此批.总价(), 收支序号::农业收入);
  提示("卖出完成！");
  刷新农业仓廪界面UI显示();
}

void NongYeManager::农业仓廪界面_仓廪升级() {
  const int32_t 等级 = 农业().获取仓廪等级();
  // Stops at the top level, so the question below never quotes a capacity for a level beyond it.
  if (等级 >= NongYeData::仓廪最高等级) return 提示("仓廪等级已达到最高！");
  确认(formatted("您确定要花费钱<color=black>{}</color>铢升级仓廪吗？升级后仓廪容量上限将变为<color=black>{}</color>！",
                 升级费用(), NongYeData::获取仓廪容量上限(等级 + 1)),
       [this] { 农业仓廪界面_仓廪升级逻辑(); });
}

void NongYeManager::农业仓廪界面_仓廪升级逻辑() {
  if (!支付(升级费用())) return;
  // Raised only after payment, as 升级费用 reads the stored level.
  农业().设置仓廪等级(农业().获取仓廪等级() + 1);
  刷新农业仓廪界面UI显示();
  提示("升级完成！");
}

void NongYeManager::控制农作物加工界面显示() {
  // The granary panel may lie beneath.
  if (!切换界面(农作物加工界面)) return 刷新农业仓廪界面UI显示();
  农作物加工界面_农作物输入框.set("");
  农作物加工界面_农作物选择框.set(0);
  刷新农作物加工界面UI显示();
}

void NongYeManager::刷新农作物加工界面UI显示() {
  农作物加工界面_储备显示.set(储备内容());
  农作物加工界面_比例显示.set(逐作物([](int32_t 作物) {
    return formatted("农作物<color=black>1</color>斤:食粮<color=black>{}</color>斤",
                     NongYeData::获取农作物加工比例(作物));
  }));
}

void NongYeManager::农作物加工界面_加工() {
  const 批次 此批(农作物加工界面_农作物选择框, 农作物加工界面_农作物输入框);
  询问加工(此批.作物, 此批.斤数, [this] { 农作物加工界面_加工逻辑(); });
}

void NongYeManager::农作物加工界面_加工逻辑() {
  const 批次 此批(农作物加工界面_农作物选择框, 农作物加工界面_农作物输入框);
  加工(此批.作物, 此批.斤数);
}

void NongYeManager::农作物加工界面_一键加工() {
  const int32_t 作物 = 农作物加工界面_农作物选择框.value();
  // The minimum applies here to the whole stock, since that is the amount to be processed.
  询问加工(作物, 农业().获取仓廪农作物(作物), [this] { 农作物加工界面_一键加工逻辑(); });
}

void NongYeManager::农作物加工界面_一键加工逻辑() {
  const int32_t 作物 = 农作物加工界面_农作物选择框.value();
  // The stock is read afresh when the player confirms, and the minimum is tested on that figure.
  const int64_t 储备 = 农业().获取仓廪农作物(作物);
  if (储备 < 最少加工斤数) return 提示("农作物斤数需至少10斤！");
  加工(作物, 储备);
}

// Capacity is not tested, so rice, which gains weight, may overfill the granary.
void NongYeManager::加工(int32_t 作物, int64_t 斤数) {
  // 取出 has already told the player why it failed; the panel is refreshed either way.
  if (!取出(作物, 斤数)) return 刷新农作物加工界面UI显示();
  农业().设置仓廪食粮(农业().获取仓廪食粮() + 加工所得(作物, 斤数));
  提示("加工完成！");
  刷新农作物加工界面UI显示();
}
