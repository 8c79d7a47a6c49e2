/*
 * Turns a place record into a row's six cells, then colours the last, which must stay the owner's
 * name.
 */
#include "Scripts/Items/PlaceRow.h"

#include "Scripts/Datas/PlayerData.h"
#include "Scripts/Datas/ShiLiData.h"

void 填写地方信息条(信息条& 条, const 地方属性& 此地) {
  条.填写(此地.名称, DiFangData::返回郡国名称内容(此地.郡国序号), formatted("<color=black>{}</color>人", 此地.人口),
          此地.农业值, 此地.商业值, 势力().获取势力名称(此地.势力序号));
  条.单元格.back().setColor(PlayerData::返回颜色代码(势力().获取势力颜色序号(此地.势力序号)));
}
