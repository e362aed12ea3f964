import QtQuick
import Kit

CentrePopup {
    objectName: "thanks_for_purchasing"
    titleKey: "SHOP_THANKS_TITLE"
    hero: "icons/gift_open"
    heroSize: 128
    celebrate: true
    accent: Theme.mindCrystal
    closable: false
    tapToContinue: true
    windowWidth: 370

    BodyText { textKey: "SHOP_THANKS"; bottomPadding: 6 }
}
