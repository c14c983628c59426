/*
 * Reads the offers into one list of shared constant records and finds them by walking it. Load
 * empties the list first, so it can run again, while an offer that a caller still holds outlives
 * the reload.
 */
#include "tables/black_market_helper.h"

#include <utility>

#include "tables/table_sheet.h"
#include "tables/util.h"

namespace BlackMarketHelper {
namespace {

// "id:count", or an id alone, which leaves the count as it is.
void ReadGoods(const std::string& cell, std::string& id, int& count) {
  id = Util::Piece(cell, ':', 0);
  // Without a colon the first piece is the whole cell, so "x" keeps the default count and "x:3"
  // sets 3.
  if (id != cell) count = Util::C2Int(Util::Piece(cell, ':', 1));
}

}  // namespace

std::vector<RecordPtr<BlackMarketData>> listData;

void Load() {
  listData.clear();
  TableSheet("blackmarket.csv", "black market").ForEachRow([](const TableRow& row) {
    BlackMarketData offer{.id = row.Text(Column::kId)};
    if (offer.id.empty()) return;
    ReadGoods(row.Text("商品"), offer.itemId, offer.itemNum);
    ReadGoods(row.Text("交换物"), offer.itemExId, offer.itemExNum);
    listData.push_back(std::make_shared<const BlackMarketData>(std::move(offer)));
  });
}

RecordPtr<BlackMarketData> GetBlackMarketDataById(std::string_view id) {
  for (const RecordPtr<BlackMarketData>& offer : listData) {
    // The first of two equal ids wins.
    if (offer->id == id) return offer;
  }
  return nullptr;
}

}  // namespace BlackMarketHelper
