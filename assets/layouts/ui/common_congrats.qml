import QtQuick
import Kit

CentrePopup {
    objectName: "common_congrats"
    hero: "icons/atom"
    heroSize: 84
    closable: false
    tapToContinue: true
    windowWidth: 370

    BodyText { objectName: "m_message"; size: 20; bold: true; bottomPadding: 6 }
}
