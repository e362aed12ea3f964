import QtQuick
import Kit

CentrePopup {
    objectName: "equivalent_congrats"
    titleKey: "EQUIVALENT_CONGRATS_TITLE"
    hero: "icons/atom"
    heroName: "m_image"
    heroSize: 168
    accent: Theme.gold
    celebrate: true
    closable: false
    windowWidth: 370

    BodyText { objectName: "m_message"; size: 19; bottomPadding: 4 }
    PrimaryButton { objectName: "m_ok"; textKey: "OK" }
}
