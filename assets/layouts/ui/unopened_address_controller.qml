import QtQuick
import Kit

CentrePopup {
    objectName: "unopened_address_controller"
    titleKey: "UNOPENED_ADDRESS_TITLE"
    hero: "ui/link"
    heroSize: 84
    closable: false

    BodyText { textKey: "UNOPENED_ADDRESS_TEXT" }
    Pressable {
        objectName: "m_copy_address"
        width: parent.cellWidth
        height: 58
        pressedScale: 0.98

        Panel { anchors.fill: parent; color: Theme.well; border.width: 0 }
        Label { x: 14; y: 9; size: Theme.captionSize; color: Theme.muted; textKey: "UNOPENED_ADDRESS_LABEL" }
        Label { objectName: "m_address"; x: 14; y: 28; width: parent.width - 62; height: 20; size: 14 }
        Sprite { x: parent.width - 38; y: 17; size: 24; sprite: "ui/copy"; tint: Theme.accent }
        Tag { objectName: "m_copied"; x: parent.width - width - 48; y: 6; tone: Theme.affordable; textKey: "SETTINGS_COPIED" }
    }
    PrimaryButton { objectName: "m_ok_button"; textKey: "OK" }
}
