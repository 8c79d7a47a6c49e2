#include "Scripts/Datas/FuShuiData.h"

// No payment clears a land tax, so one that was owed would be fined in every turn for ever.
bool 赋税数据属性::有效() const {
  return 存量有效(口赋) && 存量有效(算赋) && 田赋 == 0 && 存量有效(商税) && 计数有效(剩余期限);
}
