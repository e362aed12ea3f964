import QtQuick
import Kit

Caption {
    objectName: "m_item"
    centered: false
    color: Theme.text
}
