#pragma once

#include "engine/routine.h"

namespace velmora {

// Runs the data-protection consent form and reads what the player agreed to.
class consent {
public:
    consent() = delete;

    // The consents that the Digital Markets Act asks for.
    struct dma_parameters {
        bool ad_personalization = false;
        bool ad_user_data = false;
    };

    static engine::routine show_consent_form_if_needed_and_wait();
    static bool is_consent_form_available();
    static dma_parameters get_dma_parameters_from_consent_form();
    // Purposes are numbered from 1.
    static bool has_consent_for_purpose_by_number(int number);
    static void print_purpose_consents();
};

} // namespace velmora
