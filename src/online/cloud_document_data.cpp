#include "online/cloud_document_data.h"

#include "common/string_compression.h"
#include "engine/outside_json.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace velmora {

namespace {

using json = nlohmann::ordered_json;

template <typename T>
json write(T const& value)
{
    if constexpr (has_fields<T>) {
        json record;
        value.fields([&](std::string_view name, auto const& field) { record[std::string(name)] = write(field); });
        return record;
    } else if constexpr (std::same_as<T, date_time>) {
        return value.to_iso8601();
    } else {
        return value;
    }
}

// Unlike a local save, a cloud document gets no defaults: a summary of zeros could make the player discard a good copy.
template <typename T>
void read(json const& source, T& value)
{
    if constexpr (has_fields<T>) {
        value.fields([&](std::string_view name, auto& field) { read(source.at(std::string(name)), field); });
    } else if constexpr (std::same_as<T, date_time>) {
        auto const time = date_time::parse_iso8601(source.get<std::string>());
        if (!time)
            throw std::runtime_error("The cloud document holds a malformed time");
        value = *time;
    } else if constexpr (std::same_as<T, std::int32_t>) {
        // A count above the signed range is unsigned in JSON, and would wrap to a small one when read as signed.
        bool const fits = source.is_number_unsigned()
            ? std::in_range<T>(source.get<std::uint64_t>())
            : source.is_number_integer() && std::in_range<T>(source.get<std::int64_t>());
        if (!fits)
            throw std::runtime_error("The cloud document holds a malformed count");
        source.get_to(value);
    } else {
        source.get_to(value);
    }
}

// The save travels inside the document as a string, where escaping can double its length.
constexpr std::size_t max_text_size = 2 * engine::outside_json::max_size + std::size_t{64} * 1024;

} // namespace

cloud_document_data cloud_document_data::from_json(std::string const& text)
{
    cloud_document_data document;
    read(engine::outside_json::parse<json>(text, max_text_size), document);
    return document;
}

cloud_document_data cloud_document_data::from_stored_json(std::string const& text)
{
    auto document = from_json(text);
    if (document.meta_data.is_data_compressed)
        document.data = helpers::string_compression::decompress(document.data);
    // A copy whose save no phone could read is as damaged as one whose summary cannot be read.
    if (auto const refused = engine::outside_json::refusal(document.data))
        throw std::invalid_argument(*refused);
    return document;
}

std::string cloud_document_data::to_json() const
{
    return write(*this).dump();
}

} // namespace velmora
