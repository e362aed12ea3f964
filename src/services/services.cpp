/*
 * Keeps one process-wide pointer to the installed provider without owning it, so the provider must
 * outlive its use.
 */
#include "services/services.h"

#include <stdexcept>

namespace services {

namespace {
provider* s_installed = nullptr;
}

provider& get()
{
    if (!s_installed)
        throw std::logic_error("No outside services are installed");
    return *s_installed;
}

void install(provider* services)
{
    s_installed = services;
}

} // namespace services
