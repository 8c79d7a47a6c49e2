#pragma once

#include "Scripts/Items/PromotionFrames.h"
#include "Scripts/Managers/AutoFeatures.h"

/// Offices, and the declaration of independence.
class GuanZhiManager {
 public:
  static inline GuanZhiManager* Instance = nullptr;
  static constexpr int32_t 入仕所需学识 = 30;
  /// The most affairs that may be pending without costing the month's salary.
  static constexpr int32_t 容许积压数 = 6;
  static constexpr int32_t 罢免积压数 = 20;
  static constexpr int32_t 卸任年龄 = 70;
  /// The places that a new faction is sure of.
  static constexpr int32_t 自立保底郡国数 = 5;
  /// With this much goodwill a further place may join it.
  static constexpr int32_t 归附所需关系值 = 100;

  engine::Window 官职界面;
  engine::Widget 官职界面_无官职面板;
  engine::Text 官职界面_无官职面板_我的学识显示;
  engine::Widget 官职界面_有官职面板;
  engine::Text 官职界面_我的官职显示;
  engine::Text 官职界面_我的俸禄显示;
  engine::Text 官职界面_我的政绩显示;
  engine::Text 官职界面_待处理事务显示;
  engine::Widget 官职界面_处理事务红点显示;
  engine::Widget 官职界面_官职晋升红点显示;
  晋升情况显示 官职界面_晋升情况;

  engine::Window 官职自动处理界面;
  engine::Text 官职自动处理界面_自动处理状态显示;
  engine::Text 官职自动处理界面_自动处理状态通知显示;
  const 自动功能开关 官职自动处理开关{自动功能表::官职自动处理, 官职自动处理界面_自动处理状态显示,
                                      官职自动处理界面_自动处理状态通知显示, [this] { 刷新官职自动处理界面UI显示(); },
                                      [this] { 获取自动处理权限逻辑(); }};

  engine::Window 自立界面;
  engine::InputField 自立界面_年号输入框;

  engine::Window 自立追谥界面;
  engine::Text 自立追谥界面_姓名显示;
  engine::Text 自立追谥界面_终年显示;
  engine::InputField 自立追谥界面_谥号输入框;
  engine::InputField 自立追谥界面_庙号输入框;

  void 控制官职界面显示();
  void 官职界面_我要入仕();
  void 官职界面_处理事务();
  void 官职界面_辞官();
  void 官职界面_晋升();
  void 官职界面_帮助();
  void 控制官职自动处理界面显示();
  void 刷新官职自动处理界面UI显示();
  void 官职自动处理界面_控制自动处理状态();
  void 官职自动处理界面_控制日志通知状态();

  void 控制自立界面显示();
  void 自立界面_自立();
  void 自立追谥界面_追谥();
  void 自立追谥界面_放弃();

  // Rules of the turn
  void 官职功勋值增长逻辑();
  void 官职事务发放逻辑();
  void 官职事务自动处理逻辑();
  void 官职俸禄发放逻辑();
  void 官职界面积压惩罚逻辑();
  void 官职最高等级记录逻辑();
  void 官职年龄卸任逻辑();

 private:
  static bool 在任();
  /// One office up, which from none is the first.
  static void 升任();
  /// Returns the performance points that the affairs earned.
  static int32_t 处理事务(int32_t 件数);
  /// Ends this generation's career. Its highest office is still remembered for the heir.
  static void 离任();

  void 刷新官职界面UI显示();
  void 官职界面_我要入仕逻辑();
  void 官职界面_辞官逻辑();
  void 获取自动处理权限逻辑();

  void 自立界面_自立逻辑();
  void 控制自立追谥界面显示();
  void 刷新自立追谥界面UI显示();
  void 自立追谥界面_追谥逻辑();
  void 自立追谥界面_放弃逻辑();
};
