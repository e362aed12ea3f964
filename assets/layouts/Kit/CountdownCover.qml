import QtQuick
import QtQuick.Shapes
import Engine

// Lies over a button, as its sibling, and keeps it from being pressed for the first seconds after it appears.
Item {
    id: root

    property string component: "button_blocker_with_counter_controller"
    property real blockDuration: 3

    Blocker {
        objectName: "m_blocker"

        // A tap before the count ends is refused as on any button that cannot be used yet.
        onPressed: {
            refusal.restart()
            Stage.refuse()
        }

        Panel { anchors.fill: parent; color: Theme.well }
        Shape {
            id: ring
            objectName: "m_round_fill"

            property real fill: 1

            anchors.centerIn: parent
            width: 36
            height: 36

            ShapePath {
                strokeColor: Theme.accent
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc { centerX: 18; centerY: 18; radiusX: 16; radiusY: 16; startAngle: -90; sweepAngle: 360 * ring.fill }
            }
        }
        Heading { objectName: "m_counter_text"; anchors.fill: parent; transform: Translate { id: nudge } }
        HeadShake { id: refusal; target: nudge }
    }
}
