#pragma once

// What the faction's panels and rules all ask about the faction that the player belongs to.

#include "Scripts/Datas/DiFangData.h"
#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiLiData.h"

/// The Han's number until the player founds a faction of his own.
inline int32_t 本势力() { return 玩家().获取玩家势力序号(); }

/// Its places, in the realm's order.
std::vector<地方属性*> 本势力郡国();

/// The name with its 郡 or 国, for a list or a rule that already holds the record.
std::string 地方全名(const 地方属性& 此地);

/// Whether the player rules; if not, says so.
[[nodiscard]] bool 通过皇帝检测();

// Each takes the price if the treasury has it; if not, says so.
[[nodiscard]] bool 国库支付钱财(int64_t 价格);
[[nodiscard]] bool 国库支付粮食(int64_t 价格);

// A negative amount is taken away.
void 增加国库钱财(int64_t 数额);
void 增加国库粮食(int64_t 数额);
void 增加可调动兵力(int64_t 人数);
void 增加安定值(int32_t 数值);

/// A place of the faction in the lists that name its governor.
struct 郡国与太守 {
  int32_t 序号;
  std::string 全名;
  std::string 太守;
};
/// Its places, in the realm's order, each with its governor's name or "无".
std::vector<郡国与太守> 本势力郡国与太守();

/// The governors of all places, found in one pass over the officials. Good until their list changes.
class 太守名册 {
 public:
  太守名册();

  /// Null for a place that has none.
  const 势力官员属性* 太守(const 地方属性& 此地) const { return 太守_[位置(此地.序号)]; }
  std::string_view 姓名或无(const 地方属性& 此地) const;

 private:
  static size_t 位置(int32_t 地方序号) { return static_cast<size_t>(地方序号 - 地方表.front().序号); }

  std::array<const 势力官员属性*, 地方表.size()> 太守_{};
};
