#pragma once

#include "services/result.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

inline constexpr char google_provider_id[] = "google.com";
inline constexpr char apple_provider_id[] = "apple.com";
inline constexpr char password_provider_id[] = "password";

struct user {
    std::string id;
    std::string email;
    std::string display_name;
    std::vector<std::string> provider_ids;

    bool is_anonymous() const { return provider_ids.empty(); }
};

// What a sign-in service hands over as proof of who the player is.
struct credential {
    std::string provider_id;
    std::string id_token;
    std::string raw_nonce;
    std::string authorization_code;
};

// The cloud backend's accounts. Every sign-in replaces the current user, who is remembered across launches.
class authentication {
public:
    virtual ~authentication() = default;

    virtual std::optional<user> current_user() const = 0;

    virtual reply<user> sign_in_anonymously() = 0;
    virtual reply<user> sign_in_with_credential(credential proof) = 0;
    virtual reply<user> sign_in_with_email(std::string email, std::string password) = 0;
    virtual reply<user> sign_up_with_email(std::string email, std::string password) = 0;
    virtual reply<> send_password_reset(std::string email) = 0;
    virtual reply<> delete_current_user() = 0;
    virtual void sign_out() = 0;
};

} // namespace services
