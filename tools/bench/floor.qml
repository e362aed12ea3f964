import QtQuick
import Engine

// The least that a screen of ten rows can cost, which the game's figures are measured against: each row an icon, a bar
// with a gradient, two styled texts and a button. One endless animation fills every row's bar, as cycles do.
Rectangle {
    id: floor

    property real progress

    objectName: "bench_floor"
    width: 450
    height: 900
    color: "#0B0D21"

    Column {
        x: 8; y: 8
        spacing: 6

        Repeater {
            model: 10

            Rectangle {
                required property int index

                width: 434; height: 82
                radius: 12
                color: "#181B3A"
                border.color: "#3A4182"

                Image {
                    x: 9; y: 10; width: 62; height: 62
                    source: Sprites.url("worlds/0/disaster_" + parent.index)
                    sourceSize: Qt.size(width * Stage.scale, height * Stage.scale)
                }
                Text {
                    x: 84; y: 6; width: 200; height: 24
                    textFormat: Text.StyledText
                    text: "<b>Disaster " + (parent.index + 1) + "</b>"
                    font { family: "Play"; pixelSize: 15 }
                    color: "#F2F4FF"
                }
                Rectangle {
                    x: 84; y: 34; width: 196; height: 42
                    radius: 10
                    color: "#0E1028"
                }
                Rectangle {
                    x: 84; y: 34; width: Math.max(20, 196 * floor.progress); height: 42
                    radius: 10
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: "#0B7552" }
                        GradientStop { position: 1; color: "#3DF5A7" }
                    }
                }
                Text {
                    x: 84; y: 34; width: 196; height: 42
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.StyledText
                    text: "+123.456 <font color=\"#FFC94D\">quadrillion</font> /s"
                    font { family: "Play"; pixelSize: 14 }
                    color: "#F2F4FF"
                }
                Rectangle {
                    x: 288; y: 8; width: 138; height: 66
                    radius: 14
                    color: "#0B7552"
                    border { color: "#3DF5A7"; width: 2 }

                    Text {
                        anchors.centerIn: parent
                        text: "Upgrade"
                        font { family: "Play"; pixelSize: 18 }
                        color: "#F2F4FF"
                    }
                    MouseArea { anchors.fill: parent }
                }
            }
        }
    }

    NumberAnimation on progress {
        running: Stage.focused
        from: 0; to: 1; duration: 1100
        loops: Animation.Infinite
    }
}
