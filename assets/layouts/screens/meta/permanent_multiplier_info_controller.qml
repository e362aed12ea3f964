import QtQuick
import Kit

CentrePopup {
    objectName: "permanent_multiplier_info_controller"
    titleKey: "INFO_MULTIPLIER_TITLE"
    hero: "icons/multiplier"
    accent: Theme.gold

    Fact { icon: "icons/all_disasters"; textKey: "INFO_MULTIPLIER_EFFECT" }
    Fact { icon: "icons/tab_time_travel"; textKey: "INFO_KEPT_FOR_GOOD" }
    Fact { icon: "icons/tab_boosters"; textKey: "INFO_MULTIPLIER_SOURCE" }
    PrimaryButton { objectName: "m_shop_button"; textKey: "MAIN_SHOP"; icon: "icons/shop" }
}
