#pragma once

#include "engine/lifetime.h"
#include "services/local/sheets.h"
#include "services/sign_in.h"

#include <map>

namespace services {

class switchboard;

// An account chooser with two made-up accounts, the same on every device. Each token that it issues is good once.
class local_sign_in : public sign_in, public engine::owner {
public:
    local_sign_in(switchboard& calls, sheets& screens)
        : m_calls(calls)
        , m_sheets(screens)
    {
    }

    void start(std::string const& web_client_id) override;
    state poll() const override { return m_state; }
    reply<credential> request_apple_id(std::string hashed_nonce) override;
    void update_apple_requests() override;

    // The account that a credential stands for, if this chooser issued it and it has not been used.
    std::optional<device_account> redeem(credential const& proof);

private:
    struct grant {
        std::string provider_id;
        std::string hashed_nonce;
        device_account account;
    };

    reply<credential> choose(std::string operation, std::string const& provider_id, std::string const& hashed_nonce);
    credential issue(grant granted);

    switchboard& m_calls;
    sheets& m_sheets;
    state m_state;
    std::map<std::string, grant> m_grants;
};

} // namespace services
