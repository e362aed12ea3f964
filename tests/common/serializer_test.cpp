/*
 * Sends records through XML and JSON, compact or indented, plain or encrypted, and checks that
 * they come back whole and that bad input or a failed write is noticed. Records are compared by
 * their compact JSON text, which spares the test types an equality operator. The fixture collects
 * log lines, because some failures are logged instead of thrown, and removes its scratch file
 * after each test.
 */
#include "common/localization.h"
#include "common/object_copier.h"
#include "common/serializer.h"
#include "common/toggle_variable.h"
#include "engine/resources.h"
#include "engine/runtime.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;
using testing::Not;

struct moon {
    float size = 0;
    RECORD_FIELDS(size)
};

struct planet {
    std::string name;
    // This default and the true below differ from zero, so a default that was kept can be told
    // from a field that was merely cleared.
    double mass = 1;
    std::int64_t atoms = 0;
    toggle_variable inhabited{true};
    localization::language_name language{};
    date_time found;
    std::vector<moon> moons;
    RECORD_FIELDS(name, mass, atoms, inhabited, language, found, moons)
};

std::string json_of(const planet& record)
{
    return serializer::to_string_json(record, true);
}

class serializing : public testing::Test {
protected:
    serializing()
    {
        engine::log::set_sink([this](engine::log::level, std::string_view line) { log += line; });
    }
    ~serializing() override { std::remove(file.c_str()); }

    std::string log;
    engine::runtime runtime;
    // The process id keeps test processes that run side by side from sharing the file.
    const std::string file = testing::TempDir() + "velmora-record-" + std::to_string(getpid());
    // Values that a careless format would damage: outer spaces, markup characters and quotes, a
    // sum that needs 17 digits, and 2^53 + 1, which a double cannot hold. The flag is the opposite
    // of its default.
    const planet sample{" <Земля> & \"co\" ", 0.1 + 0.2, 9'007'199'254'740'993, toggle_variable(false),
        localization::language_name::russian, date_time::from_unix_milliseconds(1'700'000'000'250), {{0.1f}, {2}}};
};

TEST_F(serializing, a_record_survives_every_form)
{
    for (const bool optimized : {false, true}) {
        // Comparing with the flag checks both ways: compact text has no line break and the other
        // form has at least one.
        EXPECT_EQ(serializer::to_string(sample, optimized).find('\n') == std::string::npos, optimized);
        EXPECT_EQ(serializer::to_string_json(sample, optimized).find('\n') == std::string::npos, optimized);
        for (const bool encrypted : {false, true}) {
            serializer::to_file(sample, file, optimized, encrypted);
            EXPECT_EQ(json_of(serializer::from_file<planet>(file, encrypted)), json_of(sample));
            serializer::to_file_json(sample, file, optimized, encrypted);
            EXPECT_EQ(json_of(serializer::from_file_json<planet>(file, encrypted)), json_of(sample));
        }
    }
    // The loop's last pass left encrypted JSON in the file, so reading it without decryption must
    // not reveal a field name.
    EXPECT_THAT(serializer::read_file(file, false), Not(HasSubstr("\"mass\"")));
    EXPECT_EQ(json_of(*ObjectCopier::Clone(&sample)), json_of(sample));
}

TEST_F(serializing, absent_elements_keep_their_defaults_and_unknown_ones_are_ignored)
{
    engine::resources::substitute("planet.xml", "<planet><rings>3</rings><atoms>7</atoms></planet>");
    EXPECT_EQ(json_of(serializer::from_text_asset<planet>("planet")), json_of({.atoms = 7}));
}

TEST_F(serializing, unreadable_input_is_an_error)
{
    // In order: no root, an unclosed root, two roots, a fraction for an integer and a text that is
    // no date.
    for (const char* text : {"", "<a>", "<a/><b/>", "<a><atoms>1.5</atoms></a>", "<a><found>soon</found></a>"})
        EXPECT_THROW(serializer::from_string<planet>(text), std::runtime_error) << text;
    EXPECT_ANY_THROW(serializer::from_string_json<planet>("{\"mass\":"));
    EXPECT_THROW(serializer::from_file<planet>(file, false), std::runtime_error);
    EXPECT_THROW(ObjectCopier::Clone(&file), std::invalid_argument);
    EXPECT_EQ(ObjectCopier::Clone<planet>(nullptr), nullptr);
}

TEST_F(serializing, a_failed_write_is_reported_and_keeps_the_old_file)
{
    serializer::to_file(sample, file, true, false);
    // XML 1.0 cannot hold this character, so making the text fails. That must happen before the
    // file is touched, since the old record is read back below.
    serializer::to_file(planet{.name = "\x01"}, file, true, false);
    EXPECT_THAT(log, HasSubstr("to_string_xml exception: "));
    EXPECT_EQ(serializer::from_file<planet>(file, false).name, sample.name);

    // The path leads through a regular file, so it cannot be opened whatever rights the user has.
    // The XML writer logs this, while the JSON writer throws.
    serializer::to_file(sample, file + "/no/folder", true, false);
    EXPECT_THAT(log, HasSubstr("to_file, write file exception: "));
    EXPECT_THROW(serializer::to_file_json(sample, file + "/no/folder", true, false), std::runtime_error);
}

} // namespace
