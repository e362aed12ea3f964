import QtQuick
import Kit

Cells {
    objectName: "milestones_list_group"
    columns: 4
    spacing: 8
}
