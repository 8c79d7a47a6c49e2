/*
 * Fixes the place table's six columns and their relative widths.
 */
#include "Scene/PlaceTable.h"

namespace scene {

Part PlaceTable(engine::List& list, engine::Template<信息条>& row) {
  return Table(list, row, {{"名称", 3.2F}, {"郡国", 2}, {"人口", 5}, {"农业", 2.2F}, {"商业", 2.2F}, {"势力", 4}});
}

}  // namespace scene
