import QtQuick
import Kit

Stack {
    objectName: "no_ads_pass_outside_shop_controller"

    WideTile {
        objectName: "m_buy_holder"
        accent: Theme.danger
        icon: "icons/no_ads_pass"
        titleKey: "NO_ADS_PASS"

        StoreButton {}
    }
    Card {
        objectName: "m_remain_holder"

        IconLabel { objectName: "m_remain_text"; icon: "icons/no_ads_pass" }
    }
}
