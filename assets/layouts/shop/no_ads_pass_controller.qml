import QtQuick
import Kit

WideTile {
    objectName: "no_ads_pass_controller"
    accent: Theme.danger
    icon: "icons/no_ads_pass"
    titleKey: "NO_ADS_PASS"
    descriptionKey: "SHOP_NO_ADS_PASS_DESC"

    StoreButton {}
}
