// Serves generated remote values, as the file of the local remote configuration, and reads them into the tunables as
// the start-up does. Every value must either be taken or give way to its default, with no fault.

#include "engine/future.h"
#include "engine/log.h"
#include "fuzz_support.h"
#include "model/config.h"
#include "services/local/local_services.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// A folder of its own for the services, removed when the fuzzer ends.
std::string make_folder()
{
    static std::string path = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (!mkdtemp(path.data()))
        fuzz::fault("no temporary folder");
    std::atexit([] { std::filesystem::remove_all(path); });
    return path;
}

struct surroundings {
    std::string folder = make_folder();
    services::local_services services{{.folder = folder}};
};

// Kept to the end of the process: the engine's teardown needs its own process-wide objects, which are gone by then.
surroundings* around = nullptr;

template <typename T>
void wait_for(const engine::future<T>& pending)
{
    constexpr int patience_frames = 600;
    for (int frame = 0; frame < patience_frames && !pending.ready(); ++frame)
        fuzz::quiet_engine().step();
    fuzz::require(pending.ready(), "remote configuration does not answer");
}

void serve(const std::uint8_t* data, std::size_t size)
{
    std::ofstream file(around->folder + "/remote_config.json", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmora::fuzz::quiet_engine();
    velmora::around = new velmora::surroundings;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    serve(data, size);
    auto& remote = around->services.remote_config();

    config tunables;
    services::remote_values defaults;
    tunables.add_defaults(defaults);
    wait_for(remote.set_defaults(defaults));
    if (const auto fetched = remote.fetch(); wait_for(fetched), fetched.value().ok())
        wait_for(remote.activate());
    tunables.initialize(remote);

    fuzz::require(!tunables.disaster_boost.values.empty(), "no disaster boost is left");
    fuzz::require(std::isfinite(tunables.get_num_premium_pass_periods()), "the premium pass has no length");
    return 0;
}
