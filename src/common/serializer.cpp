/*
 * Moves whole texts between memory and disk, encrypting as the last step before a write and
 * decrypting as the first after a read; the reader must pass the same `use_encryption` as the
 * writer did, since it is not worked out from the file.
 */
#include "common/serializer.h"

#include "common/encryption_helper.h"
#include "engine/resources.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace serializer {

void write_file(const std::string& file_name, std::string_view text, bool use_encryption)
{
    const std::string content = use_encryption ? encryption_helper::encrypt(text) : std::string(text);
    const std::string draft_name = file_name + ".part";
    std::ofstream draft(draft_name, std::ios::binary);
    draft << content;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename replaces the old file.
    draft.close();
    if (!draft || std::rename(draft_name.c_str(), file_name.c_str()) != 0) {
        std::remove(draft_name.c_str());
        throw std::runtime_error("Could not write " + file_name);
    }
}

std::string read_file(const std::string& file_name, bool use_encryption)
{
    std::ifstream file(file_name, std::ios::binary);
    if (!file)
        throw std::runtime_error("Could not read " + file_name);
    const std::string content(std::istreambuf_iterator<char>(file), {});
    return use_encryption ? encryption_helper::decrypt(content) : content;
}

std::string read_text_asset(const std::string& name_without_extension)
{
    // The order decides when both exist: "levels" gives levels.xml, and levels.txt is tried only
    // without it.
    for (const char* ending : {".xml", ".txt"}) {
        if (const auto text = engine::resources::read(name_without_extension + ending))
            return *text;
    }
    throw std::runtime_error("There is no text resource " + name_without_extension);
}

} // namespace serializer
