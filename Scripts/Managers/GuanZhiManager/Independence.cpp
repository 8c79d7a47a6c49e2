/*
 * Turns a player of the highest noble rank into emperor of a new faction, then offers imperial
 * titles for his late father. The button handlers check the typed text and ask for confirmation;
 * the matching logic methods run from the callback and read the input fields again. Success ends
 * in the titles panel, which closes both on granting the titles and on giving up.
 */
#include "Scripts/Managers/GuanZhiManager.h"

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/JiaZuData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiLiData.h"
#include "Scripts/Datas/TimeData.h"
#include "Scripts/Managers/Panel.h"

namespace {

constexpr int32_t 自立兵力 = 5000;
constexpr int32_t 归附百分比 = 60;

int32_t 先考() { return 家族().获取家族成员父亲序号(玩家().获取玩家角色序号()); }

/// Returns the new faction's number.
int32_t 建立势力() {
  const int32_t 序号 = 玩家().获取势力序号基数();
  const int32_t 钱财 = 随机数(130'000'000, 210'000'000);
  const int32_t 粮食 = 随机数(30'000'000, 60'000'000);
  势力().新增势力(序号, 玩家().获取玩家姓氏(), 赋税等级序号::中税, 钱财, 粮食, 自立兵力, 颜色序号::黑色);
  return 序号;
}

// A drawn place leaves 候选, so the guaranteed draws cannot take the same place twice. Each
// remaining place with enough 关系值 then has a 60 in 100 chance: 随机数(1, 101) yields 1 to 100, so 60
// passes and 61 fails.
void 夺取郡国(int32_t 势力序号) {
  const auto 夺取 = [势力序号](地方属性& 此地) {
    此地.势力序号 = 势力序号;
    此地.郡国序号 = 地方类型序号::郡;
  };
  std::vector<地方属性*> 候选;
  for (地方属性& 此地 : 地方().地方数据列表) 候选.push_back(&此地);

  for (int32_t 次 = 0; 次 < GuanZhiManager::自立保底郡国数; ++次) {
    地方属性* const& 抽中 = 候选[随机位置(候选.size())];
    // Must precede 移除: 抽中 refers to a slot inside 候选, which stops naming this place once the slot
    // is removed.
    夺取(*抽中);
    移除(候选, &抽中);
  }
  for (地方属性* 此地 : 候选) {
    if (此地->关系值 >= GuanZhiManager::归附所需关系值 && 随机数(1, 101) <= 归附百分比) 夺取(*此地);
  }
}

}  // namespace

void GuanZhiManager::控制自立界面显示() {
  if (切换界面(自立界面)) 自立界面_年号输入框.set("");
}

void GuanZhiManager::自立界面_自立() {
  if (自立界面_年号输入框.isEmpty()) return 提示("请输入年号！");
  if (!通过敏感词检测(自立界面_年号输入框.text())) return;
  确认("您确定要自立吗？您的爵位需达到<color=black>列侯</color>！自立后所拥有的初始郡国数量取决于您与地方的关系值！",
       [this] { 自立界面_自立逻辑(); });
}

void GuanZhiManager::自立界面_自立逻辑() {
  // Ranks count from 1, with 0 for none, so just the last row of 爵位表 gets through.
  if (玩家().获取玩家爵位序号() < std::ssize(爵位表)) return 提示("您的爵位未达到要求！");
  离任();
  玩家().设置玩家本代最高官职序号(0);
  玩家().设置玩家爵位序号(0);
  玩家().设置玩家功勋值(0);

  const int32_t 新势力 = 建立势力();
  玩家().设置玩家身份序号(身份序号::皇帝);
  玩家().设置玩家势力序号(新势力);
  玩家().设置玩家统治者状态(true);
  夺取郡国(新势力);
  日期().设置日期年号(自立界面_年号输入框.text());
  日期().设置日期纪年(1);
  日志("势力通知：自立成功！您拥有<color=black>{}</color>个郡国！", 势力().获取势力郡国数量(新势力));
  玩家().新增玩家日志("您自立了！");

  // Closes the office panel if it is open. Were it closed, the ruler state set above would make
  // this call refuse to open it.
  控制官职界面显示();
  自立界面.hide();
  控制自立追谥界面显示();
}

void GuanZhiManager::控制自立追谥界面显示() {
  if (!切换界面(自立追谥界面)) return;
  自立追谥界面_庙号输入框.set("");
  自立追谥界面_谥号输入框.set("");
  刷新自立追谥界面UI显示();
}

void GuanZhiManager::刷新自立追谥界面UI显示() {
  自立追谥界面_姓名显示.set(家族().获取家族成员姓名(先考()));
  自立追谥界面_终年显示.set("<color=black>{}</color>岁", 家族().获取家族成员年龄(先考()));
}

void GuanZhiManager::自立追谥界面_追谥() {
  const std::string& 庙号 = 自立追谥界面_庙号输入框.text();
  const std::string& 谥号 = 自立追谥界面_谥号输入框.text();
  if (庙号.empty() || 谥号.empty()) return 提示("请输入庙号及谥号！");
  if (!通过敏感词检测(庙号) || !通过敏感词检测(谥号)) return;
  确认(formatted(
           "您确定要追谥先考<color=black>{}</color>，庙号：<color=black>{}</color>，谥号：<color=black>{}</color>吗？",
           家族().获取家族成员姓名(先考()), 庙号, 谥号),
       [this] { 自立追谥界面_追谥逻辑(); });
}

void GuanZhiManager::自立追谥界面_追谥逻辑() {
  势力().新增皇帝世系(家族().获取家族成员姓名(先考()), 家族().获取家族成员年龄(先考()), 自立追谥界面_庙号输入框.text(),
                      自立追谥界面_谥号输入框.text(), 0);
  提示("追谥完成！");
  控制自立追谥界面显示();
}

void GuanZhiManager::自立追谥界面_放弃() {
  确认("您确定要放弃追谥吗？", [this] { 自立追谥界面_放弃逻辑(); });
}

void GuanZhiManager::自立追谥界面_放弃逻辑() {
  控制自立追谥界面显示();
  提示("放弃追谥完成！");
}
