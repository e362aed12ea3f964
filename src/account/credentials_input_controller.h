#pragma once

#include "app/cloud_backend.h"
#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Shows what is wrong with an e-mail form's input, each error beside its field.
class credentials_input_controller : public engine::component {
public:
    enum class input_type { sign_in, sign_up, forgot_password };

    using component::component;

    void clear_email_errors() const { m_email_error_holder.set_active(false); }
    void clear_password_errors() const { m_password_error_holder.set_active(false); }
    void clear_errors() const;

    // These two are true when nothing is missing.
    bool check_credentials(std::string const& email, std::string const& passworld) const;
    bool check_email(std::string const& email) const;
    void check(input_type type, cloud_backend::credential_result result) const;

private:
    void show_email_error(std::string const& key) const;
    void show_password_error(std::string const& key) const;
    void show_other_error(std::string const& key) const;

    engine::object m_email_error_holder = child("m_email_error_holder");
    engine::object m_password_error_holder = child("m_password_error_holder");
    engine::object m_other_errors_holder = child("m_other_errors_holder");
    engine::text m_email_error_text = child("m_email_error_text");
    engine::text m_password_error_text = child("m_password_error_text");
    engine::text m_other_errors_text = child("m_other_errors_text");
};

} // namespace velmora
