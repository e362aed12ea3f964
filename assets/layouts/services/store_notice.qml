import QtQuick
import Kit

ServiceSheet {
    objectName: "store_notice"
    icon: "ui/shield"
    titleKey: "LOCAL_STORE_TITLE"
    noteKey: "LOCAL_STORE_NOTE"
    cancelKey: "OK"

    Card {
        sunken: true
        padding: Theme.margin

        Hero { sprite: "ui/warning"; size: 72 }
        BodyText { objectName: "m_message"; textKey: "LOCAL_STORE_TRY_AGAIN" }
    }
}
