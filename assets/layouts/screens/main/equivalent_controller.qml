import QtQuick
import Kit

CentrePopup {
    objectName: "equivalent_controller"
    titleKey: "EQUIVALENTS_TITLE"
    hero: "icons/atom"
    heroSize: 84
    windowWidth: 420
    spacing: 10

    Caption { textKey: "EQUIVALENTS_HINT"; size: 14 }
    ScrollList { objectName: "m_items"; maximumHeight: 530 }
}
