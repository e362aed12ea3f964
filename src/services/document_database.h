#pragma once

#include "services/result.h"

#include <functional>
#include <optional>
#include <string>

namespace services {

struct document_path {
    std::string collection;
    std::string id;
};

// The cloud backend's store of whole JSON documents. A user may touch only documents whose id is their own.
class document_database {
public:
    // A document's JSON text, or nothing when it does not exist.
    using snapshot = std::optional<std::string>;
    using listener = std::function<void(snapshot const&)>;

    virtual ~document_database() = default;

    // Why `create` failed when the call itself went through.
    static constexpr char already_exists[] = "the document exists already";

    virtual reply<snapshot> get(document_path path) = 0;
    virtual reply<> set(document_path path, std::string json) = 0;
    // Writes only while there is no such document, so that two devices that both found none do not overwrite one
    // another. Otherwise it fails with `already_exists` and changes nothing.
    virtual reply<> create(document_path path, std::string json) = 0;
    // Writes only while the document still holds `expected`, so that a change that another device made since it was
    // read is not lost. Otherwise it fails and changes nothing.
    virtual reply<> replace(document_path path, std::string expected, std::string json) = 0;
    virtual reply<> remove(document_path path) = 0;

    // Reports the current state and then every change, this device's own included, until the user loses access.
    virtual void listen(document_path path, listener on_snapshot) = 0;
};

} // namespace services
