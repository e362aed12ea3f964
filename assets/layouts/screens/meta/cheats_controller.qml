import QtQuick
import Kit

CentrePopup {
    id: root

    objectName: "cheats_controller"
    titleKey: "CHEATS_TITLE"

    ScrollList { objectName: "m_rows"; maximumHeight: root.listHeight + 100; spacing: 6 }
}
