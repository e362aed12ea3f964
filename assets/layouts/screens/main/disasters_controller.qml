import QtQuick
import Kit

// Back to front: the rows, the header, the sliding windows, the bottom panel, the tutorial and the popups.
Item {
    objectName: "disasters_controller"
    anchors.fill: parent

    FullScreenSprite { objectName: "m_background_image" }

    SafeArea {
        DisasterList {
            objectName: "m_disaster_list"
            anchors { fill: parent; topMargin: header.height; bottomMargin: Theme.tabBarHeight }
        }
        MainHeader { id: header; objectName: "m_header"; width: parent.width }
    }

    Item { objectName: "m_windows"; anchors.fill: parent }

    SafeArea {
        id: safeArea

        BottomPanel { anchors.bottom: parent.bottom; width: parent.width; overhang: safeArea.bottomInset }
        LevelToast { objectName: "m_energy_level_notification"; width: parent.width }
    }

    Blocker { objectName: "m_input_blocker"; visible: false }
    Item { objectName: "m_tutorial_layer"; anchors.fill: parent }
    Item { objectName: "m_popups"; anchors.fill: parent }
}
