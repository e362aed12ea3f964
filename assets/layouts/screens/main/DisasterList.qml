import QtQuick
import Kit

// The scrolling rows, and the run-all button that floats over their lower edge.
Item {
    ScrollList {
        objectName: "m_scroll_to_selected"
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        spacing: 6
        bottomPadding: 66
    }

    Item {
        objectName: "m_run_all_object"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 148
        height: 52

        Pressable {
            objectName: "m_run_all_button"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.high
                border { color: Theme.accent; width: 2 }
            }
            Sprite { objectName: "m_run_all_icon"; x: 8; y: 4; size: 44 }
            Heading { x: 52; width: 56; height: parent.height; textKey: "MAIN_RUN" }
            Tag { objectName: "m_run_all_count"; x: 122 - width / 2; y: 14; size: 15; tone: Theme.accent }
        }
    }
}
