import QtQuick
import Kit

// Asks before a step that cannot be undone. Its close button is the way out.
CentrePopup {
    property alias messageKey: message.textKey
    property alias buttonName: button.objectName
    property alias buttonKey: button.textKey

    hero: "ui/warning"
    heroSize: 84
    accent: Theme.danger

    BodyText { id: message }
    DangerButton { id: button }
}
