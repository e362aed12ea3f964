#include "app/cloud_backend.h"

#include "app/remote_config.h"
#include "app/startup_screen.h"
#include "common/debug.h"
#include "engine/device.h"
#include "services/analytics.h"
#include "services/authentication.h"
#include "services/backend.h"
#include "services/services.h"
#include "services/settings.h"

#include <algorithm>

namespace velmora {

namespace {

using credential_result = cloud_backend::credential_result;

struct backend_state {
    bool initialized = false;
    empty_stream on_loged_out;
};

backend_state& state()
{
    return engine::process_wide<backend_state>();
}

services::authentication& auth()
{
    return services::get().auth();
}

// All of its texts are empty when nobody is signed in.
services::user user_or_nobody()
{
    return auth().current_user().value_or(services::user());
}

void show_progress(float progress, int percent)
{
    startup_screen::loading(progress, format_text("{0} {1}%", services::settings().backend_name, percent));
}

std::string without_blanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

template <typename T>
void log_failure(std::string_view operation, services::result<T> const& outcome)
{
    if (outcome.cancelled())
        debug::error(format_text("{0} was canceled.", operation));
    else
        debug::error(format_text("{0} encountered an error: {1}", operation, outcome.error()));
}

void log_user(std::string_view what, services::user const& user)
{
    debug::log(format_text("User {0} successfully: {1} ({2})", what, user.display_name, user.id));
}

template <typename T>
credential_result to_credential_result(std::string_view operation, services::result<T> const& outcome)
{
    if (outcome.ok())
        return credential_result::success;
    log_failure(operation, outcome);
    if (outcome.cancelled())
        return credential_result::unknown_error;
    return cloud_backend::convert_error_string_to_credential_result(outcome.error());
}

template <typename T>
void report_success(services::reply<T> const& pending, char const* operation, std::function<void(bool)> on_ready)
{
    pending.then([operation, on_ready = std::move(on_ready)](auto const& outcome) {
        if (!outcome.ok())
            log_failure(operation, outcome);
        on_ready(outcome.ok());
    });
}

void report_email_sign_in(services::reply<services::user> const& pending, char const* operation, char const* what,
    cloud_backend::credential_callback on_ready)
{
    pending.then([=, on_ready = std::move(on_ready)](auto const& outcome) {
        if (outcome.ok())
            log_user(what, outcome.value());
        on_ready(to_credential_result(operation, outcome));
    });
}

services::reply<> sign_in_with(services::credential proof)
{
    services::reply<> pending;
    auth().sign_in_with_credential(std::move(proof)).then([pending](auto const& outcome) {
        if (!outcome.ok()) {
            log_failure("SignInAndRetrieveDataWithCredentialAsync", outcome);
            return pending.complete(services::failure{"Sign-In Failure: " + outcome.error()});
        }
        debug::log("result.User.UserId:" + outcome.value().id);
        log_user("signed in", outcome.value());
        pending.complete();
    });
    return pending;
}

} // namespace

engine::routine cloud_backend::yield_initialize(double timeout_seconds, services::remote_values defaults)
{
    show_progress(10.1F, 10);
    co_await services::get().backend().check_dependencies();

    show_progress(10.2F, 20);
    services::get().backend().set_verbose_logging(true);

    show_progress(10.3F, 50);
    services::get().analytics().set_collection_enabled(true);
    services::get().analytics().set_session_timeout(timeout_seconds);

    show_progress(10.4F, 70);
    co_await remote_config::yield_initialize(std::move(defaults));

    state().initialized = true;
    show_progress(10.5F, 100);
}

bool cloud_backend::is_initialized()
{
    return state().initialized;
}

bool cloud_backend::is_signed_in()
{
    return auth().current_user().has_value();
}

bool cloud_backend::has_provider_id(std::string_view provider_id)
{
    return std::ranges::count(user_or_nobody().provider_ids, provider_id) > 0;
}

bool cloud_backend::is_signed_in_with_google()
{
    return has_provider_id(services::google_provider_id);
}

bool cloud_backend::is_signed_in_with_apple()
{
    return has_provider_id(services::apple_provider_id);
}

bool cloud_backend::is_signed_in_with_email_and_password()
{
    return has_provider_id(services::password_provider_id);
}

bool cloud_backend::is_anonymous()
{
    auto const user = auth().current_user();
    return user && user->is_anonymous();
}

bool cloud_backend::is_singed_in_and_not_anonymous()
{
    auto const user = auth().current_user();
    return user && !user->is_anonymous();
}

std::string cloud_backend::get_display_name()
{
    return user_or_nobody().display_name;
}

std::string cloud_backend::get_user_email()
{
    return user_or_nobody().email;
}

std::string cloud_backend::get_user_id()
{
    return user_or_nobody().id;
}

std::string cloud_backend::get_player_key()
{
    return is_signed_in() ? get_user_id() : engine::device::id();
}

void cloud_backend::sign_out()
{
    auth().sign_out();
    debug::error("user signed out!");
}

void cloud_backend::delete_user_account(std::function<void(bool)> on_ready)
{
    if (!is_signed_in())
        return on_ready(false);
    report_success(auth().delete_current_user(), "DeleteAsync", std::move(on_ready));
}

void cloud_backend::sign_in_with_email_and_password(
    std::string email, std::string password, credential_callback on_ready)
{
    report_email_sign_in(auth().sign_in_with_email(without_blanks(std::move(email)), std::move(password)),
        "SignInWithEmailAndPasswordAsync", "signed in", std::move(on_ready));
}

void cloud_backend::sign_up_with_email_and_password(
    std::string email, std::string password, credential_callback on_ready)
{
    report_email_sign_in(auth().sign_up_with_email(without_blanks(std::move(email)), std::move(password)),
        "CreateUserWithEmailAndPasswordAsync", "created", std::move(on_ready));
}

void cloud_backend::reset_password(std::string email, credential_callback const& on_ready)
{
    auth().send_password_reset(without_blanks(std::move(email))).then([on_ready](auto const& outcome) {
        if (outcome.ok())
            debug::log("Password reset email sent successfully.");
        on_ready(to_credential_result("SendPasswordResetEmailAsync", outcome));
    });
}

void cloud_backend::sign_in_as_anonymously(std::function<void(bool)> on_ready)
{
    report_success(auth().sign_in_anonymously(), "SignInAnonymouslyAsync", std::move(on_ready));
}

void cloud_backend::sign_in_with_google(std::function<void(bool)> on_ready, std::string id_token)
{
    sign_in_with_google_async(std::move(id_token)).then(std::move(on_ready));
}

engine::future<bool> cloud_backend::sign_in_with_google_async(std::string id_token)
{
    engine::future<bool> succeeded;
    sign_in_with({.provider_id = services::google_provider_id, .id_token = std::move(id_token)})
        .then([succeeded](auto const& outcome) { succeeded.complete(outcome.ok()); });
    return succeeded;
}

services::reply<> cloud_backend::sign_in_with_apple_async(apple_id_credential credential, std::string raw_nonce)
{
    return sign_in_with({.provider_id = services::apple_provider_id,
        .id_token = std::move(credential.identity_token),
        .raw_nonce = std::move(raw_nonce),
        .authorization_code = std::move(credential.authorization_code)});
}

void cloud_backend::handle_auth_state_changed(services::authentication const& sender)
{
    auto const user = sender.current_user();
    if (!user)
        on_loged_out().send();
    debug::log(format_text("Authentication changed: has a user: {0}, another user: {1}", user.has_value(),
        (user ? user->id : "") != get_user_id()));
}

empty_stream& cloud_backend::on_loged_out()
{
    return state().on_loged_out;
}

date_time cloud_backend::database_timestamp_to_datetime(std::int64_t unix_milliseconds)
{
    return date_time::from_unix_milliseconds(unix_milliseconds);
}

credential_result cloud_backend::convert_error_string_to_credential_result(std::string_view text)
{
    // The first phrase that the text contains decides.
    static constexpr std::pair<std::string_view, credential_result> phrases[] = {
        {"The email address is badly formatted", credential_result::email_badly_formated},
        {"The given email is invalid", credential_result::email_badly_formated},
        {"A password must be provided", credential_result::passport_must_be_provideed},
        {"The given password is invalid", credential_result::passport_is_invalid},
        {"An email address must be provided", credential_result::email_must_be_provideed},
        {"There is no user record corresponding to this identifier", credential_result::user_not_found},
        {"The email address is already in use by another account", credential_result::email_already_in_use},
    };
    debug::error(format_text("text:{0}", text));
    for (auto const& [phrase, outcome] : phrases) {
        if (text.find(phrase) != std::string_view::npos)
            return outcome;
    }
    return credential_result::unknown_error;
}

std::string_view to_string(credential_result result)
{
    static constexpr std::string_view names[] = {"success", "unknown_error", "user_not_found", "email_already_in_use",
        "email_badly_formated", "email_must_be_provideed", "passport_must_be_provideed", "passport_is_invalid"};
    return names[static_cast<int>(result)];
}

} // namespace velmora
