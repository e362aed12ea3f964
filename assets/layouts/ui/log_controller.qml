import QtQuick
import Kit

CentrePopup {
    id: root

    objectName: "log_controller"
    titleKey: "LOG_TITLE"
    windowWidth: 426

    Card {
        sunken: true

        ScrollList { objectName: "m_lines"; height: root.listHeight }
    }
}
