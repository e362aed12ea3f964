/*
 * Carries an e-mail form from typing to the backend's answer. A submit first checks the input
 * locally, then blocks input, sends the request and hands the answer to the input controller to
 * show. The backend's callback is turned into a future so that the whole path can be awaited.
 */
#include "account/credentials_form.h"

#include "account/scoped_fence.h"
#include "common/debug.h"

namespace velmora {

using credential_result = cloud_backend::credential_result;

void credentials_form::begin_form()
{
    begin_showing();
    // Emptied before the change handlers are attached below, so this reset does not set them off.
    m_email_input_field.set("");
    m_password_input_field.set("");
    // Typing in a field clears only the errors of that field; those of the other stay until it is
    // edited or the form is submitted.
    input_field_extensions::on_value_changed(m_email_input_field, m_subscriptions,
        [this](auto const&) { m_credentials_input_controller->clear_email_errors(); });
    input_field_extensions::on_value_changed(m_password_input_field, m_subscriptions,
        [this](auto const&) { m_credentials_input_controller->clear_password_errors(); });
    m_credentials_input_controller->clear_errors();
    bind_close();
}

task<bool> credentials_form::submit(input_type type)
{
    m_credentials_input_controller->clear_errors();
    auto const email = m_email_input_field.get();
    // A password reset needs the address alone, so the password is not checked for it.
    bool const complete = type == input_type::forgot_password
        ? m_credentials_input_controller->check_email(email)
        : m_credentials_input_controller->check_credentials(email, m_password_input_field.get());
    if (!complete)
        co_return false;

    // Raised only after the local check, so an incomplete form is answered without blocking input
    // or calling the backend.
    scoped_fence const fence;
    auto const result = co_await send(type);
    if (type != input_type::forgot_password)
        debug::error(format_text(type == input_type::sign_in ? "sign in:{0}" : "sign up:{0}", to_string(result)));
    m_credentials_input_controller->check(type, result);
    co_return result == credential_result::success;
}

engine::future<credential_result> credentials_form::send(input_type type) const
{
    // The callback keeps its own copy, which shares its state with the one returned, so the answer
    // arrives after this method has ended.
    engine::future<credential_result> const pending;
    auto const on_ready = [pending](credential_result result) { pending.complete(result); };
    // The fields are read again here, but submit does not suspend between its check and this call,
    // so what is sent is what was checked.
    auto const email = m_email_input_field.get();
    if (type == input_type::sign_in)
        cloud_backend::sign_in_with_email_and_password(email, m_password_input_field.get(), on_ready);
    else if (type == input_type::sign_up)
        cloud_backend::sign_up_with_email_and_password(email, m_password_input_field.get(), on_ready);
    else
        cloud_backend::reset_password(email, on_ready);
    return pending;
}

} // namespace velmora
