/*
 * Saves, loads, repairs and deletes the numbered save slots and labels what they hold. A save
 * takes a snapshot of the data stores, hands it to storage and learns the outcome through a
 * callback; 未完成写入数_ counts the writes still unanswered, and the progress bar waits on it. 操作档号 is
 * the running game's slot, 0 while none is chosen. 本局编号_ lets an answer tell whether its game is
 * still being played.
 */
#include "Scripts/Managers/CunDangManager.h"

#include "Engine/Ports.h"
#include "Scripts/Managers/GameUIManager.h"
#include "Scripts/Managers/OverManager.h"
#include "Scripts/Managers/Panel.h"
#include "Scripts/Managers/SaveManager.h"

namespace {

using Outcome = engine::Storage::Outcome;

/// If storage is still silent after this many seconds, a save or a deletion gives up rather than hold the game.
constexpr float 最长等待秒数 = 20.0F;

engine::Storage& 存储() { return *engine::Storage::Instance; }

std::string 存档标签(const std::optional<std::string>& 文件) {
  if (!文件) return "无存档";
  const std::optional<SaveManager> 存档 = 解码存档(*文件);
  if (!存档) return "存档数据损坏，请修复！";
  const 玩家属性& 记录 = 存档->玩家数据.front();
  const 家族成员属性& 家主 = *查找(存档->家族成员列表, 记录.角色序号);
  return formatted("姓名:{}{}   年龄:{}岁\r\n{}", 家主.姓氏, 家主.名称, 家主.年龄, 记录.最后存档日期时间);
}

}  // namespace

std::string CunDangManager::存档路径(int32_t 存档号) { return formatted("Config/{}{}", 存档前缀, 存档号); }

bool CunDangManager::存档文件是否存在(int32_t 序号) { return 存储().read(存档路径(序号)).has_value(); }

SaveManager CunDangManager::创建存档() {
  // The time is set before the snapshot, since 存档标签 later shows it from the file.
  玩家().设置最后存档日期时间();
  return SaveManager::取自各库();
}

void CunDangManager::设置游戏数据(SaveManager save) { std::move(save).交给各库(); }

// The one panel that opens and closes without a sound.
void CunDangManager::控制存档界面显示() {
  存档界面.setShown(!存档界面.isShown());
  if (存档界面.isShown()) 刷新全部存档状态();
}

void CunDangManager::控制读档界面显示() {
  if (切换界面(读档界面)) 刷新全部存档状态();
}

void CunDangManager::刷新全部存档状态() {
  for (int32_t 序号 = 1; 序号 <= 存档位数量; ++序号) 刷新存档状态(序号);
}

void CunDangManager::刷新存档状态(int32_t 序号) {
  const std::string 标签 = 存档标签(存储().read(存档路径(序号)));
  const auto 位置 = static_cast<size_t>(序号 - 1);
  读档_存档.at(位置).set(标签);
  写档_存档.at(位置).set(标签);
}

void CunDangManager::存档界面_保存(int32_t 存档号) {
  if (存档号 == 操作档号 || !存档文件是否存在(存档号)) return 保存手动存档(存档号);
  确认(formatted("存档位<color=black>{}</color>已有存档，您确定要覆盖吗？", 存档号),
       [this, 存档号] { 保存手动存档(存档号); });
}

void CunDangManager::保存手动存档(int32_t 存档号) {
  存储().claim(存档路径(存档号));
  写入存档(存档号, [this, 存档号] {
    // The slot changes only once the write is done, so a failed save leaves the game on its old
    // one.
    设置档号(存档号);
    存档界面.hide();
  });
}

void CunDangManager::游戏中存档() {
  // No panel offers the file of slot 0, so there is nothing in it to protect.
  if (操作档号 == 0) 存储().claim(存档路径(0));
  写入存档(操作档号, [] {});
}

void CunDangManager::启动存档逻辑() {
  // Saving comes first so that 未完成写入数_ is raised before the bar looks at it. A request made while
  // a bar runs still writes, and that bar waits for it too.
  游戏中存档();
  if (操作档号 == 0) return 提示("尚未选择存档位，请先手动存档！");
  if (正在存档状态) return 提示("已在存档中，请勿退出游戏！");
  运行进度条();
}

void CunDangManager::写入存档(int32_t 存档号, engine::Action 成功后) {
  ++未完成写入数_;
  存储().write(存档路径(存档号), 编码存档(创建存档()),
               [this, 编号 = 本局编号_, 成功后 = std::move(成功后)](Outcome 结果) {
                 --未完成写入数_;
                 if (结果 == Outcome::Failed) 提示("存档失败，请重试！");
                 if (结果 == Outcome::Conflict) 提示("此存档位已在其他页面更新，请手动存档！");
                 // The count and the messages apply whichever game is on; the follow-up and the
                 // bar belong to the game that wrote.
                 if (编号 != 本局编号_) return;
                 结果 == Outcome::Done ? 成功后() : 结束进度条();
               });
}

void CunDangManager::运行进度条() {
  正在存档状态 = true;
  GameUIManager::Instance->游戏主界面_存档进度条显示.show();
  进度条_.start([this, 用时 = 0.0F](float 帧时长) mutable {
    GameUIManager::Instance->游戏主界面_存档进度条.set(用时 / 存档进度条需用时 * 100);
    const bool 已写完 = 未完成写入数_ == 0;
    // Once the writes are answered the bar needs only 存档进度条需用时; until then it holds on for up to
    // 20 seconds. An answer that comes between the two ends it on the next frame.
    if (用时 < (已写完 ? 存档进度条需用时 : 最长等待秒数)) {
      用时 += 帧时长;
      return true;
    }
    结束进度条();
    已写完 ? 日志("系统通知：存档已保存完成！") : 提示("存档失败，请重试！");
    return false;
  });
}

void CunDangManager::结束进度条() {
  进度条_.stop();
  GameUIManager::Instance->游戏主界面_存档进度条显示.hide();
  正在存档状态 = false;
}

void CunDangManager::读取存档(int32_t 存档号) {
  const std::optional<std::string> 文件 = 存储().read(存档路径(存档号));
  if (!文件) return 提示("该档位没有存档！");
  std::optional<SaveManager> 存档 = 解码存档(*文件);
  if (!存档) return 提示("存档数据损坏，请修复！");

  // Nothing is replaced until the file has been read and decoded, so an empty or damaged slot
  // leaves the running game alone.
  存储().claim(存档路径(存档号));
  设置游戏数据(std::move(*存档));
  GameUIManager::Instance->进入游戏主界面();
  设置档号(存档号);
  提示("存档读取成功！");
  if (玩家().获取玩家状态()) return;
  OverManager::Instance->打开逝世界面();
  游戏中存档();
}

void CunDangManager::删除存档(完成回调 完成) {
  if (操作档号 == 0) 存储().claim(存档路径(0));
  // Whichever comes first, storage or the end of the wait, gives the only answer.
  const auto 答复 = [待答 = std::make_shared<完成回调>(std::move(完成))](bool 成功) {
    // The shared callback is emptied before it is called, so the later of the two answers finds
    // nothing to call. A false can therefore mean that storage was merely slow.
    if (*待答) std::exchange(*待答, nullptr)(成功);
  };
  engine::Frames::Instance->delay(最长等待秒数, [答复] { 答复(false); });
  删除存档(操作档号, 答复);
}

void CunDangManager::删除存档(int32_t 序号, 完成回调 完成) {
  存储().remove(存档路径(序号), [完成 = std::move(完成)](Outcome 结果) { 完成(结果 == Outcome::Done); });
}

void CunDangManager::修复存档位(int32_t 序号) {
  预修复存档位 = 序号;
  确认(formatted("您确定要修复存档位{}吗？这将删除此存档位的存档！", 序号), [this] { 修复存档位逻辑(); });
}

// Repairing is deleting, whatever state the file is in.
void CunDangManager::修复存档位逻辑() {
  存储().claim(存档路径(预修复存档位));
  删除存档(预修复存档位, [this](bool 成功) {
    提示(成功 ? "修复完成！" : "修复失败，请重试！");
    刷新全部存档状态();
  });
}

void CunDangManager::离开本局() {
  结束进度条();
  设置档号(0);
  // Answers to writes still under way now skip their follow-up and the bar. 未完成写入数_ is not reset,
  // because those answers will still lower it.
  ++本局编号_;
}
