/*
 * Closes the market before the black market's panel opens.
 */
#include "town/market/dialog_market.h"

#include "town/panels.h"
#include "town/town_ids.h"

void DialogMarket::OpenBlackMarket() {
  SilentHide();
  Panels::OpenForBuilding(TapId::kBlackMarket);
}
