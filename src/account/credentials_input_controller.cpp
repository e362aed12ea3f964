#include "account/credentials_input_controller.h"

#include "common/localization.h"

namespace velmora {

namespace {

using input_type = credentials_input_controller::input_type;

void show_error(engine::object const& holder, engine::text const& label, std::string const& key)
{
    holder.set_active(true);
    label.set(localization::localize(key));
}

char const* failure_key(input_type type)
{
    if (type == input_type::sign_in)
        return "SIGN_IN_FAILED_MESSAGE";
    return type == input_type::sign_up ? "SIGN_UP_FAILED_MESSAGE" : "RESET_PASSWORD_FAILED_MESSAGE";
}

} // namespace

void credentials_input_controller::clear_errors() const
{
    clear_email_errors();
    clear_password_errors();
    m_other_errors_holder.set_active(false);
}

bool credentials_input_controller::check_credentials(std::string const& email, std::string const& passworld) const
{
    if (passworld.empty())
        show_password_error("PASSWORD_IS_EMPTY");
    return check_email(email) && !passworld.empty();
}

bool credentials_input_controller::check_email(std::string const& email) const
{
    if (email.empty())
        show_email_error("EMAIL_IS_EMPTY");
    return !email.empty();
}

void credentials_input_controller::check(input_type type, cloud_backend::credential_result result) const
{
    using enum cloud_backend::credential_result;
    switch (result) {
    case email_must_be_provideed:
        return show_email_error("EMAIL_IS_EMPTY");
    case email_badly_formated:
        return show_email_error("EMAIL_IS_INVALID");
    case passport_must_be_provideed:
        return show_password_error("PASSWORD_IS_EMPTY");
    case passport_is_invalid:
        return show_password_error("PASSWORD_INCORRECT");
    case unknown_error:
        return show_other_error(failure_key(type));
    case email_already_in_use:
        if (type == input_type::sign_up)
            show_other_error("SIGN_UP_EMAIL_ALREADY_USED");
        return;
    case user_not_found:
        if (type == input_type::sign_in)
            show_other_error("SIGN_IN_USER_NOT_FOUND");
        return;
    case success:
        return;
    }
}

void credentials_input_controller::show_email_error(std::string const& key) const
{
    show_error(m_email_error_holder, m_email_error_text, key);
}

void credentials_input_controller::show_password_error(std::string const& key) const
{
    show_error(m_password_error_holder, m_password_error_text, key);
}

void credentials_input_controller::show_other_error(std::string const& key) const
{
    show_error(m_other_errors_holder, m_other_errors_text, key);
}

} // namespace velmora
