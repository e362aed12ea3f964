/*
 * Parses CSV text into rows keyed by the names in its first line. ReadText takes one line at a
 * time off the front of the text and cuts it into cells, which stay views into that text until
 * they are cleaned and copied into a row. Read only fetches the text first.
 */
#include "common/csv_reader.h"

#include "engine/resources.h"

#include <algorithm>
#include <utility>

namespace {

// A two-character line break leaves an empty line behind, which is skipped like any other.
std::string_view take_line(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    // The extra one removes the line break too; the last line may have none, hence the limit.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// A comma separates cells when an even number of quotes follows it.
std::vector<std::string_view> split_cells(std::string_view line)
{
    std::vector<std::string_view> cells;
    // In a,"b,c" the first comma has two quotes ahead and splits, the second has one and stays in
    // its cell.
    auto quotes_ahead = std::count(line.begin(), line.end(), '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotes_ahead;
        } else if (line[i] == ',' && quotes_ahead % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string cleaned(std::string_view cell)
{
    // A cell of nothing but quotes finds no other character, so the limit makes it empty.
    cell.remove_prefix(std::min(cell.find_first_not_of('"'), cell.size()));
    std::string value(cell.substr(0, cell.find_last_not_of('"') + 1));
    std::erase(value, '\\');
    return value;
}

} // namespace

csv_table CSVReader::Read(std::string_view file)
{
    return ReadText(engine::resources::read(std::string(file) + ".csv").value_or(""));
}

csv_table CSVReader::ReadText(std::string_view text)
{
    const auto header = split_cells(take_line(text));
    csv_table table;
    while (!text.empty()) {
        const auto cells = split_cells(take_line(text));
        if (cells.front().empty())
            continue;
        csv_row row;
        // Cells beyond the header are dropped, since they have no name.
        for (std::size_t column = 0; column < std::min(header.size(), cells.size()); ++column)
            row[std::string(header[column])] = cleaned(cells[column]);
        table.push_back(std::move(row));
    }
    return table;
}
