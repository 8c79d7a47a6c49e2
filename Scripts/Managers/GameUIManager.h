#pragma once

#include "Engine/Stage.h"
#include "Scripts/Items/AttributeTexts.h"
#include "Scripts/Items/Row.h"
#include "Scripts/Items/XTTSKDST.h"

/// The shell: messages to the player, the start and main screens, and the creation of a character.
class GameUIManager {
 public:
  static inline GameUIManager* Instance = nullptr;

  GameUIManager();

  // Messages.cpp

  static constexpr std::string_view 主界面日志默认内容 =
      "欢迎您体验《Quorvane2》测试版，如有相关游戏问题欢迎您及时反馈，祝您游戏愉快！";

  engine::Widget& 系统画布 = engine::Stage::Instance->layer(engine::Layer::Dialog);
  engine::Template<engine::Text> 弹出提示预制体;
  engine::Template<XTTSKDST> 系统提示预制体;
  /// A row for each line: a month of a large estate writes well over a thousand.
  engine::List 游戏界面_日志内容显示;
  engine::ScrollView 游戏界面_日志滑动条;
  /// The record of the list row that was tapped last.
  int32_t 统一序号 = 0;

  void 弹出提示(std::string_view txt);
  void 系统提示(std::string_view title, std::string_view txt);
  void 系统提示(std::string_view txt) { 系统提示("系统提示", txt); }
  void 新增日志(std::string_view txt);
  /// Holds a line back for the log of the month that is just beginning, where it stands under the header.
  void 新增月初日志(std::string_view txt) { 月初日志_ = txt; }
  void 重置日志内容();
  void 日志定期重置逻辑();

  // Screens.cpp

  engine::Window 开始界面{engine::Layer::Screen};
  engine::Text 开始界面_游戏版本显示;
  engine::Widget 开始界面_登录按钮显示;

  engine::Window 游戏主界面{engine::Layer::Screen};
  engine::Text 游戏主界面_游戏版本显示;
  engine::Text 游戏主界面_姓名显示;
  engine::Text 游戏主界面_旗号显示;
  engine::Text 游戏主界面_年龄显示;
  engine::Text 游戏主界面_钱财显示;
  engine::Text 游戏主界面_位置显示;
  engine::Text 游戏主界面_健康值显示;
  engine::Text 游戏主界面_家族存世年份显示;
  engine::Text 游戏主界面_家族成员存世人数显示;
  engine::Text 游戏主界面_食粮显示;
  engine::Text 游戏主界面_身份显示;
  engine::Text 游戏主界面_势力显示;
  engine::Text 游戏主界面_家族等级显示;
  engine::Text 游戏主界面_日期显示;
  engine::Widget 游戏主界面_学业红点显示;
  engine::Widget 游戏主界面_赋税红点显示;
  engine::Widget 游戏主界面_官职红点显示;
  engine::Widget 游戏主界面_爵位红点显示;
  engine::Widget 游戏主界面_家族红点显示;
  engine::Widget 游戏主界面_事务红点显示;
  engine::Slider 游戏主界面_存档进度条;
  engine::Widget 游戏主界面_存档进度条显示;

  engine::Window 广告推送界面;
  engine::Text 广告推送界面_剩余次数显示;

  /// Shows the game that the stores now hold. Nothing of the game before it stays open or running.
  void 进入游戏主界面();
  /// Leaves the game, unsaved. Nothing of it stays open or running.
  void 返回开始界面();
  void 刷新游戏界面UI显示();
  void 刷新红点系统显示逻辑();
  void 游戏主界面_快速打开农业界面();
  void 奖励礼包推送逻辑();
  void 奖励礼包界面_领取();
  void 奖励礼包界面_放弃();
  void 退出游戏();

  // Creation.cpp

  engine::Window 角色创建界面;
  engine::InputField 角色创建界面_姓氏输入框;
  engine::InputField 角色创建界面_名称输入框;
  engine::InputField 角色创建界面_旗号输入框;
  engine::Dropdown 角色创建界面_家境选择框;
  engine::Dropdown 角色创建界面_擅长选择框;
  /// Offered and explained, but no rule reads it.
  engine::Dropdown 角色创建界面_游戏难度选择框;
  engine::Dropdown 角色创建界面_自动存档选择框;
  属性显示 角色创建界面_属性点数显示;
  engine::Text 角色创建界面_待分配点数显示;
  engine::Text 角色创建界面_本籍显示;

  engine::Window 本籍选择界面;
  engine::Template<信息条> 本籍选择信息条预制体;
  engine::List 本籍选择列表父物体;

  void 控制角色创建界面显示();
  void 角色创建界面_增加属性(int32_t 序号);
  void 角色创建界面_减少属性(int32_t 序号);
  void 角色创建界面_随机分配属性();
  void 角色创建界面_旗号同步姓氏();
  void 角色创建界面_家境介绍();
  void 角色创建界面_擅长介绍();
  void 角色创建界面_难度系统提示();
  void 角色创建_完成();
  void 弹出开局须知界面();
  void 控制本籍选择界面显示();

 private:
  void 关闭上一局();
  void 奖励礼包界面_领取逻辑();
  void 奖励礼包界面_放弃逻辑();
  void 退出游戏逻辑();

  void 刷新角色创建界面UI显示();
  void 角色创建界面_完成逻辑();
  void 生成本籍选择界面列表();
  void 销毁本籍选择界面列表();
  void 本籍选择界面_选择();
  void 本籍选择界面_选择逻辑();

  std::string 月初日志_;

  属性点数组 角色创建界面_属性点数{};
  int32_t 角色创建界面_待分配点数 = 0;
  int32_t 角色创建界面_本籍序号 = 0;
  int32_t 预选择本籍序号 = 0;
};
