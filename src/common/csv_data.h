/*
 * Holds one parsed CSV table; loading again replaces the earlier rows instead of adding to them.
 */
#pragma once

#include "common/csv_reader.h"

#include <string_view>

// One table of game data.
struct csv_data {
    void load(std::string_view file_name) { data = CSVReader::Read(file_name); }
    void load_from_text(std::string_view text) { data = CSVReader::ReadText(text); }

    csv_table data;
};
