/*
 * Writes purchase records to the realtime database, each under a key of the player's. Every log
 * looks at its own remote switch first, builds a record stamped with the time, and hands it to
 * push_for_player without waiting for a result.
 */
#include "shop/purchasing.h"

#include "app/cloud_backend.h"
#include "common/fields_json.h"
#include "engine/outside_json.h"
#include "model/live.h"
#include "services/realtime_database.h"
#include "services/services.h"
#include "services/settings.h"

namespace velmora {

namespace {

using fields_json::json;

std::string time_text()
{
    return date_time::from_unix_seconds(live::now()).to_string();
}

// The player's key goes last in the path, so receipts land under purchases, recipes and then the
// key, while progress logs land under purchases and the key.
void push_for_player(services::realtime_database::path parent, json const& record)
{
    parent.push_back(cloud_backend::get_player_key());
    services::get().realtime().push(std::move(parent), record.dump());
}

json to_json(purchase_item const& product)
{
    auto const& pack = product.m_pack;
    return {{"m_id", product.m_id}, {"m_type", product.m_type}, {"m_amount", product.m_amount},
        {"m_product", product.m_product},
        {"m_pack",
            {{"m_crystals", pack.m_crystals}, {"m_multiplier", pack.m_multiplier},
                {"m_multiplier_count", pack.m_multiplier_count}, {"m_time_warp", pack.m_time_warp}}},
        {"m_price_value", product.m_price_value}, {"m_discount", product.m_discount}, {"m_price", product.m_price},
        {"m_price_localized", product.m_price_localized}, {"m_currency", product.m_currency},
        {"m_available", product.m_available}};
}

} // namespace

void purchasing::on_log_purchase(std::string const& purchase_name)
{
    // Checked before the record is built, so a log that is switched off costs nothing more.
    if (!live::tunables().log_purchases)
        return;
    user_purchase const record{time_text(), purchase_name, "android " + services::settings().app_version};
    push_for_player({"purchases_log"}, fields_json::write(record));
}

void purchasing::on_receipt(std::string_view receipt_json)
{
    if (!live::tunables().add_recipe_to_db)
        return;
    // A receipt that cannot be parsed is still logged, with the time and three empty texts.
    auto const receipt = engine::outside_json::parse_or_discarded<json>(receipt_json);
    // A field that is absent or not a string becomes an empty text instead of an error.
    auto const text_of = [&](char const* key) {
        return receipt.contains(key) && receipt[key].is_string() ? receipt[key].get<std::string>() : "";
    };
    iap_receipt const record{time_text(), text_of("Store"), text_of("TransactionID"), text_of("Payload")};
    push_for_player({"purchases", "recipes"}, fields_json::write(record));
}

void purchasing::log_with_progress(purchase_item const& product)
{
    if (!live::tunables().add_purchase_to_db)
        return;
    // The whole world and common state are written out before the push, so the record shows the
    // progress as it is at the call, and its size grows with the save.
    push_for_player({"purchases"},
        {{"product", to_json(product)}, {"time", time_text()}, {"world", fields_json::write(live::world())},
            {"common", fields_json::write(live::common())}, {"timestamp", live::now()}});
}

} // namespace velmora
