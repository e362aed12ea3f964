import QtQuick
import Kit

OfferPopup {
    objectName: "special_offer_controller"
    titleKey: "SHOP_SPECIAL_OFFER"
}
