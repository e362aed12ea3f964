import QtQuick
import Kit

WideTile {
    objectName: "no_ads_pack_item"
    accent: Theme.danger
    icon: "icons/no_ads_pass"
    titleName: "m_title"
    titleKey: "SHOP_NO_ADS_FOREVER"
    descriptionName: "m_desc"
    descriptionKey: "SHOP_NO_ADS_FOREVER_DESC"
    details: IconLabel {
        objectName: "m_crystals"
        icon: "inline/mind_crystal"
        centered: false
        color: Theme.mindCrystal
    }

    StoreButton {}
}
