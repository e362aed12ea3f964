import QtQuick

// A tall window that slides up from behind the bottom tab bar. Its items fill the room between header and footer.
Item {
    id: root

    default property alias items: body.data
    property alias header: headerStack.data
    property alias footer: footerStack.data
    // Items that cover the whole screen above the window, such as popups of its own.
    property alias overlay: overlayLayer.data
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias titleName: heading.labelName
    property alias icon: heading.icon
    property alias closeName: closeButton.objectName
    property color accent: Theme.accent
    // Which explanation the info button opens; without one there is no such button.
    property string infoMessage
    property real topGap: 64

    anchors.fill: parent
    visible: false

    Backdrop { objectName: "m_background" }

    SafeArea {
        id: safeArea

        MouseArea {
            objectName: "m_window"

            // 0 in place, 1 below the screen.
            property real slide

            y: root.topGap + Math.round(slide * (height + safeArea.bottomInset))
            width: parent.width
            height: parent.height - root.topGap

            WindowFrame {
                anchors.margins: -2
                anchors.bottomMargin: -radius - safeArea.bottomInset
                accent: root.accent
            }
            IconLabel {
                id: heading
                x: 62
                y: 10
                width: parent.width - 2 * x
                height: Theme.touchSize
                size: Theme.titleSize
                iconSize: 36
            }
            IconButton {
                property string component: root.infoMessage ? "info_button_controller" : ""
                property string windowMessage: root.infoMessage

                objectName: "info_button"
                x: 12
                y: 10
                visible: root.infoMessage !== ""
                icon: "ui/info"
            }
            IconButton {
                id: closeButton
                objectName: "m_close_button"
                x: parent.width - width - 12
                y: 10
                icon: "ui/close"
            }
            Stack { id: headerStack; x: 12; y: 64; width: parent.width - 2 * x }
            Item {
                id: body

                readonly property real cellWidth: width

                x: headerStack.x
                y: headerStack.y + headerStack.height + (headerStack.height > 0 ? Theme.gap : 0)
                width: headerStack.width
                height: footerStack.y - y - (footerStack.height > 0 ? Theme.gap : 0)
            }
            Stack {
                id: footerStack
                x: headerStack.x
                y: parent.height - Theme.tabBarHeight - height - (height > 0 ? Theme.gap : 0)
                width: headerStack.width
            }
        }
    }

    Item { id: overlayLayer; anchors.fill: parent }
}
