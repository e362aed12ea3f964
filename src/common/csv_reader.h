#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A row maps column names to cells; a short line leaves its last columns out.
using csv_row = std::map<std::string, std::string, std::less<>>;
using csv_table = std::vector<csv_row>;

// Reads the game's own CSV dialect: every line break ends a row, quotes protect commas and are trimmed from the ends
// of a cell, backslashes are dropped, and a line whose first cell is empty is skipped.
namespace CSVReader {

// Takes a resource path without its ending. A missing resource is an empty table.
csv_table Read(std::string_view file);

csv_table ReadText(std::string_view text);

} // namespace CSVReader
