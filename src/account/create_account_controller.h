#pragma once

#include "account/credentials_form.h"

namespace velmora {

// The form that makes an e-mail account and its first cloud copy.
class create_account_controller : public credentials_form {
public:
    static constexpr auto layout = "account/create_account_controller";
    using credentials_form::credentials_form;

    routine show_and_wait();

private:
    routine sign_up();

    engine::button m_sign_up_button = child("m_sign_up_button");
};

} // namespace velmora
