/*
 * Checks four localization tables, running both tests once for each table named in the
 * instantiation. The first test takes the raw text from engine::resources and judges it line by
 * line, handing each line back to CSVReader under a header of its own. The second reads the whole
 * table through CSVReader::Read and compares the two languages of each row. It takes the columns
 * with at(), so a row without one of them ends it with an exception instead of a named failure.
 */
#include "common/csv_reader.h"
#include "engine/resources.h"
#include "engine/runtime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Arguments that a language may use in place of one another: the pack's duration comes with an English unit, and
// also as a bare number for languages that bring their own.
const std::map<std::string, std::set<std::string>> interchangeable = {{"WARPS_PACK_X", {"{1}", "{2}"}}};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // min turns npos into the size of the text, so a last line without a newline is taken
        // whole. A closing newline adds no empty line: "a\nb\n" gives "a" and "b".
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A multiset keeps repeats, so two <b> tags do not equal one, while their order in the text is
// lost.
std::multiset<std::string> matches(const std::string& text, const std::regex& pattern)
{
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The reader forgives nothing and reports nothing, so a slip in a text table shows up only as a wrong text on screen.
class texts : public testing::TestWithParam<std::string> {
protected:
    engine::runtime m_runtime;
};

INSTANTIATE_TEST_SUITE_P(table, texts,
    testing::Values("localization/data", "worlds/0/localization", "worlds/1/localization", "worlds/2/localization"),
    [](const auto& info) {
        // Index 0 is the main table, so table 1 becomes universe_0, in step with worlds/0.
        return info.index == 0 ? std::string("main") : "universe_" + std::to_string(info.index - 1);
    });

TEST_P(texts, every_row_reads_back_as_written)
{
    const auto file = engine::resources::read(GetParam() + ".csv");
    ASSERT_TRUE(file.has_value());
    const auto lines = lines_of(*file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "id,english,russian") << "the header is matched byte for byte";

    std::set<std::string> ids;
    for (std::size_t number = 1; number < lines.size(); ++number) {
        const std::string& line = lines[number];
        const std::string where = GetParam() + ":" + std::to_string(number + 1);
        ASSERT_FALSE(line.empty()) << where;
        // Lines are split at \n alone, so a file with Windows line ends would fail here.
        EXPECT_EQ(line.find_first_of("\\\r\t"), std::string::npos) << where;
        // An odd count means a quoted field that does not close on its own line.
        EXPECT_EQ(std::ranges::count(line, '"') % 2, 0) << where;

        // A fourth column catches a comma outside quotes, which would cut a text short without a word.
        const auto rows = CSVReader::ReadText("id,english,russian,spill\n" + line);
        ASSERT_EQ(rows.size(), 1U) << where;
        const auto& row = rows.front();
        EXPECT_FALSE(row.contains("spill")) << where;
        EXPECT_TRUE(ids.insert(row.at("id")).second) << where << " repeats an id";
        for (const char* language : {"english", "russian"}) {
            ASSERT_TRUE(row.contains(language)) << where;
            const std::string& text = row.at(language);
            ASSERT_FALSE(text.empty()) << where;
            EXPECT_EQ(text.find('"'), std::string::npos) << where << " " << language << ": quotes stay doubled";
            EXPECT_FALSE(text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos)
                << where << " " << language;
        }
    }
}

TEST_P(texts, both_languages_say_the_same_things)
{
    static const std::regex placeholder(R"(\{\d\})");
    static const std::regex tag("<[^>]*>");
    // The UTF-8 bytes of the letters from U+0410 to U+044F; one such letter anywhere is enough.
    static const std::regex cyrillic("\xD0[\x90-\xBF]|\xD1[\x80-\x8F]");
    for (const auto& row : CSVReader::Read(GetParam())) {
        const std::string& id = row.at("id");
        const std::string& english = row.at("english");
        const std::string& russian = row.at("russian");
        auto wanted = matches(english, placeholder);
        auto given = matches(russian, placeholder);
        // Erasing by value drops all copies on both sides: "{0} {1}" against "{0} {2}" leaves {0}
        // on each.
        if (auto either = interchangeable.find(id); either != interchangeable.end()) {
            for (const auto& argument : either->second) {
                wanted.erase(argument);
                given.erase(argument);
            }
        }
        // Placeholders are compared as sets, since a language may repeat an argument; tags must
        // agree in number too.
        EXPECT_EQ(std::set(wanted.begin(), wanted.end()), std::set(given.begin(), given.end())) << id;
        EXPECT_EQ(matches(english, tag), matches(russian, tag)) << id;
        EXPECT_TRUE(std::regex_search(russian, cyrillic)) << id << " is not translated";
    }
}

} // namespace
} // namespace velmora
