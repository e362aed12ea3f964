#pragma once

#include "engine/routine.h"

#include <string_view>

namespace velmora {

// Runs the data-protection consent form and reads what the player agreed to.
class consent {
public:
    consent() = delete;

    // The attribution vendor's number in the IAB's list.
    static constexpr int attribution_vendor_id = 597;

    // The consents that the Digital Markets Act asks for.
    struct dma_parameters {
        bool ad_personalization = false;
        bool ad_user_data = false;
    };

    static engine::routine show_consent_form_if_needed_and_wait();
    static bool is_consent_form_available();
    static dma_parameters get_dma_parameters_from_consent_form();
    static void print_purpose_consents();
    static bool is_gdpr_applies();
    static void reset_consent_form();

    // Purposes and vendors are numbered from 1.
    static bool has_consent_for_purpose_by_number(int number);
    static bool has_purpose_legitimate_interests_by_number(int number);
    static bool has_vendor_consent(int number);
    static bool has_vendor_legitimate_interests(int number);
    static bool has_additional_consent_for_attribution_vendor();

    // Whether a text of "0" and "1" has a "1" at the index, counted from 0.
    static bool has_attribute(std::string_view flags, int index);
};

} // namespace velmora
