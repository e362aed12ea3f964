#pragma once

#include "common/fields_json.h"

#include <memory>
#include <stdexcept>

namespace ObjectCopier {

// A deep copy of the record's listed fields; all its other members are as newly made. No source gives no copy.
template <typename T>
std::unique_ptr<T> Clone([[maybe_unused]] const T* source)
{
    if constexpr (has_fields<T>) {
        if (!source)
            return nullptr;
        auto copy = std::make_unique<T>();
        fields_json::read(fields_json::write(*source), *copy);
        return copy;
    } else {
        throw std::invalid_argument("The type must be serializable. (source)");
    }
}

} // namespace ObjectCopier
