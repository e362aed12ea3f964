import QtQuick
import Kit

SectionHeader {
    objectName: "new_shop_separator"
}
