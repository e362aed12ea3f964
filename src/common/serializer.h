#pragma once

#include "common/fields_json.h"
#include "common/fields_xml.h"
#include "engine/log.h"

#include <exception>
#include <string>
#include <string_view>

// Records to and from JSON and XML texts, files and resources. The forms without a suffix use XML. Errors are thrown
// unless a comment says otherwise. An optimized text has no indentation.
namespace serializer {

inline const std::string resource_folder = "Assets/Resources/";

// A failed write leaves the file as it was.
void write_file(const std::string& file_name, std::string_view text, bool use_encryption);
std::string read_file(const std::string& file_name, bool use_encryption);
std::string read_text_asset(const std::string& name_without_extension);

template <has_fields T>
T from_string_json(std::string_view text)
{
    T record;
    fields_json::from_text(text, record);
    return record;
}

std::string to_string_json(const has_fields auto& record, bool optimized)
{
    return fields_json::to_text(record, optimized ? -1 : 2);
}

template <has_fields T>
T from_string_xml(std::string_view text)
{
    T record;
    fields_xml::read(engine::xml::read(text), record);
    return record;
}

// An error is logged and gives the empty text.
std::string to_string_xml(const has_fields auto& record, bool optimized)
{
    try {
        return engine::xml::write(fields_xml::write("record", record), !optimized);
    } catch (const std::exception& error) {
        engine::log::error(std::string("to_string_xml exception: ") + error.what());
        return "";
    }
}

template <has_fields T>
T from_string(std::string_view text)
{
    return from_string_xml<T>(text);
}

std::string to_string(const has_fields auto& record, bool optimized)
{
    return to_string_xml(record, optimized);
}

// An error is logged and leaves the file as it was.
void to_file(const has_fields auto& record, const std::string& file_name, bool optimized, bool use_encryption)
{
    try {
        if (const std::string text = to_string_xml(record, optimized); !text.empty())
            write_file(file_name, text, use_encryption);
    } catch (const std::exception& error) {
        engine::log::error(std::string("to_file, write file exception: ") + error.what());
    }
}

void to_file_json(const has_fields auto& record, const std::string& file_name, bool optimized, bool use_encryption)
{
    write_file(file_name, to_string_json(record, optimized), use_encryption);
}

void to_resource(const has_fields auto& record, const std::string& file_name, bool optimized, bool use_encryption)
{
    to_file(record, resource_folder + file_name, optimized, use_encryption);
}

template <has_fields T>
T from_file(const std::string& file_name, bool use_encryption)
{
    return from_string<T>(read_file(file_name, use_encryption));
}

template <has_fields T>
T from_file_json(const std::string& file_name, bool use_encryption)
{
    return from_string_json<T>(read_file(file_name, use_encryption));
}

template <has_fields T>
T from_resource(const std::string& file_name, bool use_encryption)
{
    return from_file<T>(resource_folder + file_name, use_encryption);
}

template <has_fields T>
T from_text_asset(const std::string& name_without_extension)
{
    return from_string<T>(read_text_asset(name_without_extension));
}

} // namespace serializer
