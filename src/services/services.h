#pragma once

namespace services {

class ad_mediation;
class analytics;
class attribution;
class authentication;
class backend;
class consent_form;
class document_database;
class realtime_database;
class remote_configuration;
class sign_in;
class social_network;
class store;

// One implementation of every outside service.
class provider {
public:
    virtual ~provider() = default;

    virtual services::ad_mediation& ads() = 0;
    virtual services::analytics& analytics() = 0;
    virtual services::attribution& attribution() = 0;
    virtual services::authentication& auth() = 0;
    virtual services::backend& backend() = 0;
    virtual services::consent_form& consent() = 0;
    virtual services::document_database& documents() = 0;
    virtual services::realtime_database& realtime() = 0;
    virtual services::remote_configuration& remote_config() = 0;
    virtual services::sign_in& sign_in() = 0;
    virtual services::social_network& social() = 0;
    virtual services::store& store() = 0;
};

// The one way to the outside world: `services::get().auth().current_user()`. Throws when none is installed.
provider& get();

// Makes `services` the answer of get(); null withdraws it.
void install(provider* services);

} // namespace services
