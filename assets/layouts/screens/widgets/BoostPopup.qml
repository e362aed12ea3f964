import QtQuick
import Kit

// The frame of the boost popups: the boost's picture and name, and what it does on a card of its colour.
CentrePopup {
    id: root

    property alias effectName: effect.objectName

    heroSize: 132

    Card {
        highlight: root.accent
        color: Theme.well
        padding: 16

        BodyText { id: effect; objectName: "m_desc2"; size: 19; bold: true; color: Theme.text }
    }
}
