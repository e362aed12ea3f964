import QtQuick
import Kit

OfferPopup {
    objectName: "first_time_buyer_special_offer_controller"
    titleKey: "SHOP_WELCOME_OFFER"
    hero: "icons/first_time_offer"

    stamps: Tag {
        objectName: "m_first_time_image"
        x: 12
        y: -9
        size: Math.max(13, Theme.smallestSize)
        textKey: "SHOP_FIRST_TIME"
        font.capitalization: Font.AllUppercase
    }
}
