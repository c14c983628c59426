// The town's storage: resources with their caps, equipment, money, tickets and fame. Nothing here saves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/dict.h"

namespace GameHelper {

// Whole units in storage. Money, tickets and fame are not answered here.
int GetResNum(const std::string& id);
int GetResMax(const std::string& resId);
bool IsBaseRes(const std::string& rid);

// A request may name money, tickets and fame too. It is taken whole or, with a line in the log, not at all.
bool CanTakeRes(const DictInt& dict);
bool CanTakeRes(const std::string& rid, int num);
void TakeRes(const DictInt& dict);
void TakeRes(const std::string& resId, int num);

// What goes over a resource's cap is lost.
void StoreRes(const DictInt& dict);
void StoreRes(const DictDouble& dict);
void StoreRes(const std::string& resId, int num);

// Adds to the money or, when negative, takes from it unchecked; never overflows.
void ChangeMoney(std::int64_t amount);

float GetFameMax();
void ChangeFame(float value);

int GetEquipmentNum(const std::string& id);
bool CanTakeEquipment(const DictInt& dict);
bool CanTakeEquipment(const std::string& equipmentId, int num);
void TakeEquipment(const DictInt& dict);
void TakeEquipment(const std::string& equipmentId, int num);
void StoreEquipment(const DictInt& dict);
void StoreEquipment(const std::string& equipmentId, int num);

int GetResTypeNumInStorage();

// `type` is a category name, or "" for all.
int GetEquipmentTypeNumInStorage(const std::string& type);

// Curse equipment first, then from the highest real level down.
std::vector<std::string> GetAllEquipmentIdInStorageBySlot(const std::string& slotType);

}  // namespace GameHelper
