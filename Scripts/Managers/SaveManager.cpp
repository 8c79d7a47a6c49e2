#include "Scripts/Managers/SaveManager.h"

#define XXH_INLINE_ALL
#include <utf8.h>
#include <xxhash.h>

#include <algorithm>
#include <cereal/archives/portable_binary.hpp>
#include <cmath>
#include <sstream>

namespace {

constexpr std::string_view 文件标记 = "QRV2";
/// Any change to the fields of a record, or to their order, needs a new version and a way to read the old one.
constexpr int32_t 文件版本 = 1;
/// In bytes.
constexpr size_t 最大文本长度 = size_t{16} * 1024;

/// Visits the fields of a save in the order of the file, each with the store's list that it mirrors, if it has one.
template <class 访问者>
void 遍历字段(访问者 访问) {
  访问(&SaveManager::地方数据列表, &DiFangData::地方数据列表);
  访问(&SaveManager::家族成员列表, &JiaZuData::家族成员列表);
  访问(&SaveManager::序号数据, &PlayerData::序号数据);
  访问(&SaveManager::玩家数据, &PlayerData::玩家数据);
  访问(&SaveManager::势力列表, &ShiLiData::势力列表);
  访问(&SaveManager::日期数据, &TimeData::日期数据);
  访问(&SaveManager::学业数据, &XueYeData::学业数据);
  访问(&SaveManager::家族数据, &JiaZuData::家族数据);
  访问(&SaveManager::家族待生育列表, &JiaZuData::家族待生育列表);
  访问(&SaveManager::农业列表, &NongYeData::农业列表);
  访问(&SaveManager::农业购买列表, &NongYeData::农业购买列表);
  访问(&SaveManager::仓廪数据, &NongYeData::仓廪数据);
  访问(&SaveManager::推送次数);
  访问(&SaveManager::商业列表, &ShangYeData::商业列表);
  访问(&SaveManager::商业货仓数据, &ShangYeData::商业货仓数据);
  访问(&SaveManager::赋税数据, &FuShuiData::赋税数据);
  访问(&SaveManager::家族世系列表, &JiaZuData::家族世系列表);
  访问(&SaveManager::日志列表, &PlayerData::日志列表);
  访问(&SaveManager::事务列表, &ShiWuData::事务列表);
  访问(&SaveManager::事务接取列表, &ShiWuData::事务接取列表);
  访问(&SaveManager::皇帝世系列表, &ShiLiData::皇帝世系列表);
  访问(&SaveManager::势力官员列表, &ShiLiData::势力官员列表);
}

template <class 库类型, class 列表类型>
列表类型& 库中列表(列表类型 库类型::*列表) {
  return 库类型::Instance->*列表;
}

/// As much of a text as a file may hold: valid UTF-8, and not too long.
std::string_view 可存部分(std::string_view 文本) {
  文本 = 文本.substr(0, 最大文本长度);
  return 文本.substr(0, static_cast<size_t>(utf8::find_invalid(文本.begin(), 文本.end()) - 文本.begin()));
}

class 写档器 {
 public:
  explicit 写档器(std::ostream& 流) : 档案_(流) {}

  template <class... 字段类型>
  void operator()(const 字段类型&... 字段) {
    (写(字段), ...);
  }

 private:
  void 写(int32_t 数值) { 档案_(数值); }
  void 写(bool 状态) { 档案_(static_cast<uint8_t>(状态)); }

  template <class 数值类型>
  void 写(const engine::Obscured<数值类型>& 数值) {
    档案_(static_cast<数值类型>(数值));
  }

  // Whatever was pasted into a name, it is better cut short than have the whole save refused.
  void 写(const std::string& 文本) {
    const std::string_view 内容 = 可存部分(文本);
    档案_(static_cast<uint32_t>(内容.size()), cereal::binary_data(内容.data(), 内容.size()));
  }

  template <class 记录类型>
  void 写(const std::vector<记录类型>& 列表) {
    档案_(static_cast<uint32_t>(列表.size()));
    // `serialize` also serves loading, so it can't be const.
    for (const 记录类型& 记录 : 列表) const_cast<记录类型&>(记录).serialize(*this);
  }

  cereal::PortableBinaryOutputArchive 档案_;
};

/// Trusts no byte: throws `cereal::Exception` at anything that `写档器` could not have written.
class 读档器 {
 public:
  explicit 读档器(std::string_view 内容) : 流_(std::string(内容)), 档案_(流_) {}

  template <class... 字段类型>
  void operator()(字段类型&... 字段) {
    (读(字段), ...);
  }

  size_t 剩余字节() { return static_cast<size_t>(std::max<std::streamsize>(流_.rdbuf()->in_avail(), 0)); }

 private:
  static void 要求(bool 条件) {
    if (!条件) throw cereal::Exception("The save is damaged");
  }

  template <class 数值类型>
  数值类型 取() {
    数值类型 数值{};
    档案_(数值);
    return 数值;
  }

  size_t 取长度() {
    const size_t 长度 = 取<uint32_t>();
    要求(长度 <= 剩余字节());
    return 长度;
  }

  void 读(int32_t& 数值) { 数值 = 取<int32_t>(); }

  void 读(bool& 状态) {
    const auto 字节 = 取<uint8_t>();
    要求(字节 <= 1);
    状态 = 字节 == 1;
  }

  template <class 数值类型>
  void 读(engine::Obscured<数值类型>& 数值) {
    数值 = 取<数值类型>();
    if constexpr (std::is_floating_point_v<数值类型>) 要求(std::isfinite(static_cast<数值类型>(数值)));
  }

  void 读(std::string& 文本) {
    文本.resize(取长度());
    档案_(cereal::binary_data(文本.data(), 文本.size()));
    要求(可存部分(文本).size() == 文本.size());
  }

  // The list grows only as its records are read, so a false length costs no more memory than a true one.
  template <class 记录类型>
  void 读(std::vector<记录类型>& 列表) {
    for (size_t 剩余 = 取长度(); 剩余 > 0; --剩余) 列表.emplace_back().serialize(*this);
  }

  std::istringstream 流_;
  cereal::PortableBinaryInputArchive 档案_;
};

std::string 校验和(std::string_view 正文) {
  XXH64_canonical_t 结果;
  static_assert(sizeof 结果.digest == 存档校验和长度);
  XXH64_canonicalFromHash(&结果, XXH64(正文.data(), 正文.size(), 0));
  return {std::begin(结果.digest), std::end(结果.digest)};
}

template <class 记录类型>
bool 记录都有效(const std::vector<记录类型>& 列表) {
  return std::all_of(列表.begin(), 列表.end(), [](const 记录类型& 记录) { return 记录.有效(); });
}

template <class... 列表类型>
bool 各有一条(const 列表类型&... 列表) {
  return ((列表.size() == 1) && ...);
}

template <class 记录类型>
std::vector<int32_t> 各序号(const std::vector<记录类型>& 列表, 整数 记录类型::*键 = &记录类型::序号) {
  std::vector<int32_t> 序号;
  序号.reserve(列表.size());
  for (const 记录类型& 记录 : 列表) 序号.push_back(记录.*键);
  return 序号;
}

/// Whether a counter that now stands at `基数` could have handed out these numbers.
bool 序号有效(std::vector<int32_t> 序号, int32_t 基数) {
  std::sort(序号.begin(), 序号.end());
  return 序号.empty() ||
         (序号.front() > 0 && 序号.back() < 基数 && std::adjacent_find(序号.begin(), 序号.end()) == 序号.end());
}

bool 全部序号有效(const SaveManager& 存档) {
  const 序号属性& 基数 = 存档.序号数据.front();
  // A taken affair keeps the number of its offer.
  std::vector<int32_t> 事务序号 = 各序号(存档.事务接取列表);
  for (const 事务属性& 已接 : 存档.事务列表) 事务序号.push_back(已接.序号);

  return 序号有效(各序号(存档.势力列表), 基数.势力序号基数) &&
         序号有效(各序号(存档.家族成员列表), 基数.家族成员序号基数) &&
         序号有效(各序号(存档.家族待生育列表), 基数.生育序号基数) &&
         序号有效(各序号(存档.农业购买列表), 基数.农业购买序号基数) &&
         序号有效(各序号(存档.商业列表), 基数.商业序号基数) &&
         序号有效(各序号(存档.家族世系列表), 基数.家族世系序号基数) &&
         序号有效(各序号(存档.势力官员列表), 基数.势力官员序号基数) && 序号有效(事务序号, 基数.事务接取序号基数) &&
         序号有效(各序号(存档.皇帝世系列表, &皇帝世系属性::世系), 基数.势力世系序号基数) &&
         序号有效(各序号(存档.农业列表, &农业属性::地方序号), 地方表.back().序号 + 1);
}

bool 天下有效(const SaveManager& 存档) {
  return std::equal(存档.地方数据列表.begin(), 存档.地方数据列表.end(), 地方表.begin(), 地方表.end(),
                    [&存档](const 地方属性& 郡国, const 地方设定& 设定) {
                      return 郡国.序号 == 设定.序号 && 查找(存档.势力列表, 郡国.势力序号) != nullptr;
                    });
}

/// The player belongs to a faction, and is the family's one head.
bool 玩家有效(const SaveManager& 存档) {
  const 玩家属性& 记录 = 存档.玩家数据.front();
  return 查找(存档.势力列表, 记录.势力序号) && 查找(存档.家族成员列表, 记录.角色序号) &&
         std::all_of(存档.家族成员列表.begin(), 存档.家族成员列表.end(), [&记录](const 家族成员属性& 成员) {
           return (成员.关系序号 == 关系序号::本人) == (成员.序号 == 记录.角色序号);
         });
}

}  // namespace

SaveManager SaveManager::取自各库() {
  SaveManager 存档;
  遍历字段([&存档](auto 字段, auto... 列表) {
    if constexpr (sizeof...(列表) > 0) 存档.*字段 = 库中列表(列表...);
  });
  return 存档;
}

void SaveManager::交给各库() && {
  遍历字段([&](auto 字段, auto... 列表) {
    if constexpr (sizeof...(列表) > 0) 库中列表(列表...) = std::move(this->*字段);
  });
}

bool SaveManager::有效() const {
  bool 记录有效 = true;
  遍历字段([&](auto 字段, auto... 列表) {
    if constexpr (sizeof...(列表) > 0) 记录有效 = 记录有效 && 记录都有效(this->*字段);
  });
  return 记录有效 && 各有一条(序号数据, 玩家数据, 日期数据, 学业数据, 家族数据, 仓廪数据, 商业货仓数据, 赋税数据) &&
         全部序号有效(*this) && 天下有效(*this) && 玩家有效(*this);
}

std::string 编码存档(const SaveManager& 存档) {
  std::ostringstream 流;
  流 << 文件标记;
  写档器 写(流);
  写(文件版本);
  遍历字段([&](auto 字段, auto...) { 写(存档.*字段); });
  return 封存(流.str());
}

std::optional<SaveManager> 解码存档(std::string_view 文件) {
  if (文件.size() < 文件标记.size() + 存档校验和长度 || !文件.starts_with(文件标记)) return std::nullopt;
  const std::string_view 正文 = 文件.substr(0, 文件.size() - 存档校验和长度);
  if (!文件.ends_with(校验和(正文))) return std::nullopt;

  try {
    读档器 读(正文.substr(文件标记.size()));
    int32_t 版本 = 0;
    读(版本);
    if (版本 != 文件版本) return std::nullopt;

    SaveManager 存档;
    遍历字段([&](auto 字段, auto...) { 读(存档.*字段); });
    if (读.剩余字节() > 0 || !存档.有效()) return std::nullopt;
    return 存档;
  } catch (const cereal::Exception&) {
    return std::nullopt;
  }
}

std::string 封存(std::string 正文) {
  正文 += 校验和(正文);
  return 正文;
}
