/*
 * Publishes a row's number; 信息条::绑定 registers this ahead of the row's handler.
 */
#include "Scripts/Items/NoItem.h"

#include "Scripts/Managers/GameUIManager.h"

void NoItem::设置序号() const { GameUIManager::Instance->统一序号 = 序号; }
