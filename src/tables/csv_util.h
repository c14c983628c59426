// The reader of the tables' CSV dialect.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CSVUtil {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// The rows of a table ("prop.csv"), header included; nothing when there is no such table.
std::optional<Rows> Read(std::string_view path);

Rows Parse(std::string_view text);

}  // namespace CSVUtil
