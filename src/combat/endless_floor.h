// Makes up the floors of the endless stage.
#pragma once

#include <memory>

#include "tables/stage_helper.h"

namespace EndlessFloor {

// The record of the floor with this index (from 0), for `Stage::FromStageData`. It also becomes
// `StageHelper::tempStageData`, which is what a lookup of the endless stage finds.
RecordPtr<StageHelper::StageData> Generate(int floorIndex);

}  // namespace EndlessFloor
