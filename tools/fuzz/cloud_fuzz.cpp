// Reads generated cloud documents as a download does: the summary, then the save document, which may travel as
// Base64 of a raw Deflate stream. A document must either be refused or give a save document that can be stored.

#include "app/application.h"
#include "engine/log.h"
#include "fuzz_support.h"
#include "model/save/save_data.h"
#include "model/save/save_data_json_serializer.h"
#include "online/cloud_document_data.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {
namespace {

using serializer = save_data_json_serializer;

// The summary of a copy has to survive being stored again. An upload stores its own save text, not this one.
void require_summary_round_trip(const cloud_document_data& downloaded)
{
    const auto text = cloud_document_data{.meta_data = downloaded.meta_data}.to_json();
    try {
        fuzz::require(cloud_document_data::from_json(text).to_json() == text, "the summary changes when stored again");
    } catch (const std::exception& error) {
        fuzz::fault(std::string("the summary cannot be stored again: ") + error.what());
    }
}

void require_readable_save(const save_data& document)
{
    try {
        serializer::deserialize(serializer::serialize(document));
    } catch (const std::exception& error) {
        fuzz::fault(std::string("the chosen copy is saved unreadably: ") + error.what());
    }
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmora::fuzz::quiet_engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    cloud_document_data document;
    try {
        document = cloud_document_data::from_stored_json({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    require_summary_round_trip(document);

    std::shared_ptr<save_data> save;
    try {
        save = application::load_and_update_save_data_from_json_string(document.data);
    } catch (const std::exception&) {
        return 0;
    }
    require_readable_save(*save);
    return 0;
}
