import QtQuick
import Kit

// The scrolling rows, and under them the run-all button, on a strip of its own so that it hides no row's price.
Item {
    ScrollList {
        objectName: "m_scroll_to_selected"
        anchors {
            fill: parent
            leftMargin: 6
            rightMargin: 6
            bottomMargin: runAll.visible ? parent.height - runAll.y : 0
        }
        spacing: 6
    }

    Item {
        id: runAll
        objectName: "m_run_all_object"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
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
