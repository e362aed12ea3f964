import QtQuick
import Engine
import Kit

// One disaster: icon and level, cycle bar with its yield, price button. Until it is bought the whole row is for sale.
Item {
    id: root

    // A row of a narrow window sets its small texts in the narrower regular face, so that they keep their size, and
    // is a little taller, so that a long yield's three lines sit inside its cycle bar.
    readonly property bool roomy: width >= 430
    readonly property int lift: (height - 84) / 2
    // Whether its decoration can be seen: in the list's view and not wholly under an opaque window. Its endless
    // decoration stands still where nobody can see it.
    property bool seen: true
    // Its turn among the rows for the glint that runs along a continuously producing bar: its place in the list, given
    // before the glint first runs.
    property int sweepTurn: -1
    readonly property int sweepTurns: 10

    objectName: "disaster_item_controller"
    width: parent.cellWidth
    height: roomy ? 84 : 92

    Panel { objectName: "m_background_panel"; anchors.fill: parent; border.color: Theme.alpha(Theme.line, 0.8) }

    Item {
        objectName: "m_active_group"
        anchors.fill: parent

        Pressable {
            objectName: "m_run_button"
            width: priceKey.x - 2
            height: parent.height
            pressedScale: 0.97

            Rectangle {
                id: highlight
                objectName: "m_run_highlight"
                x: 6; y: 4 + root.lift; width: 68; height: 68
                radius: 34
                color: Theme.alpha(Theme.accent, 0.25)
                border { color: Theme.accent; width: 2 }

                SequentialAnimation on opacity {
                    running: highlight.visible && root.seen && Stage.focused
                    loops: Animation.Infinite

                    NumberAnimation { from: 1; to: 0.35; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.35; to: 1; duration: 700; easing.type: Easing.InOutSine }
                }
            }
            Sprite { objectName: "m_icon"; x: 9; y: 3 + root.lift; size: 62 }
            Rectangle {
                objectName: "m_level_progress_back"
                x: 2; y: parent.height - 23; width: 78; height: 18
                radius: 9

                RowFill { objectName: "m_level_progress" }
                // A long count comes closer together, by as little as keeps it clear of the ends of its pill: a narrow
                // window draws it larger, and the row has no more width to give.
                Heading {
                    id: level
                    objectName: "m_level"
                    x: 2; width: parent.width - 4; height: parent.height
                    size: Theme.smallestSize
                    bold: root.roomy
                    font.letterSpacing: Math.max(-1, Math.min(0, (width - 14 - untightened.advanceWidth) / Math.max(1, text.length)))

                    TextMetrics { id: untightened; font.family: Theme.font; font.pixelSize: level.size; font.bold: level.bold; text: level.text }
                }
            }

            // A long name takes a second line where a narrow window leaves it little room, and a long word shrinks a
            // little rather than break.
            Label {
                objectName: "m_name"
                x: 84; y: 2; width: timeLeft.x - x - 4; height: 32
                size: 15
                bold: root.roomy
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                lineHeight: 0.82
            }
            Label {
                id: timeLeft
                objectName: "m_time"
                x: (boostHolder.visible ? boostHolder.x - 2 : parent.width - 6) - width
                y: 6; width: visible ? implicitWidth : 0; height: 24
                size: Theme.smallestSize
                color: Theme.muted
            }
            Rectangle {
                id: cycleBar
                objectName: "m_progress_back"
                x: 84; y: 34; width: parent.width - x - 4; height: parent.height - 42
                radius: 10

                RowFill { objectName: "m_progress" }
                Item {
                    id: stream
                    objectName: "m_progress_animated"
                    anchors.fill: parent

                    RowFill { objectName: "m_progress_animated_image"; fill: 1 }
                    Rectangle {
                        id: glint
                        y: 2; width: 60; height: parent.height - 4
                        visible: false
                        gradient: Gradient {
                            orientation: Gradient.Horizontal

                            GradientStop { position: 0; color: "#00FFFFFF" }
                            GradientStop { position: 0.6; color: "#28FFFFFF" }
                            GradientStop { position: 1; color: "#00FFFFFF" }
                        }
                    }
                    // The rows take turns, so that a glint runs down the list and costs one bar's repainting.
                    SequentialAnimation {
                        id: sweeping

                        readonly property int sweep: 1100
                        readonly property int turn: Math.max(0, root.sweepTurn) % root.sweepTurns

                        running: stream.visible && root.seen && root.sweepTurn >= 0 && Stage.focused
                        loops: Animation.Infinite

                        PropertyAction { target: glint; property: "visible"; value: false }
                        PauseAnimation { duration: sweeping.turn * sweeping.sweep }
                        PropertyAction { target: glint; property: "visible"; value: true }
                        NumberAnimation { target: glint; property: "x"; from: -12; to: cycleBar.width - 54; duration: sweeping.sweep }
                        PropertyAction { target: glint; property: "visible"; value: false }
                        PauseAnimation { duration: (root.sweepTurns - 1 - sweeping.turn) * sweeping.sweep }
                    }
                }
                YieldText { objectName: "m_production_long2" }
                YieldText { objectName: "m_production_full_long" }
                // The old number format: a mantissa and an exponent, per second while the yield streams.
                ValueWithPower {
                    x: 4; width: parent.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    valueName: "m_production"
                    powerName: "m_production_power"
                    size: 16

                    Label { objectName: "m_in_a_second"; height: 21; leftPadding: 5; size: 14; bold: true }
                }
            }
        }

        // The boost key sits on the name's line, so that the cycle bar keeps the width that a long yield needs.
        Item {
            id: boostHolder
            objectName: "m_boost_holder"
            x: priceKey.x - width - 6; width: root.roomy ? 64 : 54; height: 34

            // Its touch area ends where the cycle bar begins, whose yield may fill it.
            Pressable {
                objectName: "m_boost_button"
                width: parent.width; height: 34

                Panel { x: 0; y: 3; width: parent.width; height: 28; radius: 14; color: Theme.well }
                Panel {
                    objectName: "m_boost_on"
                    x: 0; y: 3; width: parent.width; height: 28
                    radius: 14
                    color: Theme.high
                    border.color: Theme.gold
                }
                Row {
                    x: Math.round((parent.width - width) / 2); y: 3; height: 28
                    spacing: root.roomy ? 3 : 2

                    Sprite { y: root.roomy ? 4 : 5; size: root.roomy ? 20 : 18; sprite: "icons/speed_boost" }
                    Heading { objectName: "m_boost_multiplier"; width: implicitWidth; height: parent.height; size: Math.max(13, Theme.smallestSize) }
                    Sprite { objectName: "m_boost_off"; y: 7; size: root.roomy ? 14 : 13; sprite: "ui/video"; tint: Theme.gold }
                }
            }
            // The cycle's time is shown once, beside the name.
            Caption { objectName: "m_time_up"; width: parent.width; size: Theme.smallestSize; wrapMode: Text.NoWrap; opacity: 0 }
        }

        Item {
            id: priceKey
            x: parent.width - width - 5; y: parent.height - 76; width: 146; height: 70

            Pressable {
                id: upgradeButton

                property color normalColor: Theme.affordable
                readonly property color textColor: interactable ? Theme.text : Theme.muted

                objectName: "m_upgrade_button"
                anchors.fill: parent

                ButtonFace { tone: Theme.affordableFace; rim: upgradeButton.normalColor; rimWidth: 2; lit: upgradeButton.interactable }
                Stack {
                    x: 3; y: Math.round((parent.height - 3 - height) / 2); width: parent.width - 6
                    spacing: -1

                    Heading { objectName: "m_upgrade_multiplier"; size: Math.max(13, Theme.smallestSize); color: upgradeButton.textColor }
                    NumberWithName {
                        objectName: "m_upgrade_price2"
                        icon: "inline/energy"
                        iconTint: upgradeButton.textColor
                        size: 18
                        color: upgradeButton.textColor
                    }
                    ValueWithPower {
                        objectName: "m_upgrade_price"
                        icon: "inline/energy"
                        iconTint: upgradeButton.textColor
                        size: 18
                        color: upgradeButton.textColor
                    }
                }
            }
            Panel {
                objectName: "m_max_lable"
                anchors.fill: parent
                color: Theme.mix(Theme.well, Theme.gold, 0.14)
                border.color: Theme.gold

                IconLabel {
                    anchors.fill: parent
                    icon: "ui/star"
                    iconTint: Theme.gold
                    textKey: "MAIN_LAST_LEVEL"
                    color: Theme.gold
                }
            }
        }
    }

    Item {
        id: forSale
        objectName: "m_notactive_group"
        anchors.fill: parent

        Pressable {
            id: buyButton
            objectName: "m_notactive_buy_button"
            anchors.fill: parent
            pressedScale: 0.98

            Panel {
                anchors.fill: parent
                color: buyButton.interactable ? Theme.alpha(Theme.affordable, 0.1) : Theme.alpha(Theme.ground, 0.45)
                border { color: Theme.affordable; width: buyButton.interactable ? 2 : 0 }
            }
            Sprite { objectName: "m_notactive_icon"; x: 9; y: 11 + root.lift; size: 62; visible: !locked.visible }
            Label {
                objectName: "m_notactive_name"
                x: 84; y: 14 + root.lift; width: 232; height: 26
                size: Theme.headingSize
                bold: true
                color: buyButton.interactable ? Theme.text : Theme.muted
            }
            NumberLine {
                objectName: "m_buy_price2"
                x: 84; y: 44 + root.lift; width: 232
                icon: "inline/energy"
                iconTint: color
                size: 16
                centered: false
                color: buyButton.interactable ? Theme.affordable : Theme.muted
            }
            ValueWithPower {
                objectName: "m_buy_price"
                x: 84; y: 44 + root.lift; width: 232
                icon: "inline/energy"
                iconTint: color
                size: 16
                centered: false
                color: buyButton.interactable ? Theme.affordable : Theme.muted
            }
            Item {
                x: parent.width - width - 10; y: 17 + root.lift; width: 106; height: Theme.buttonHeight

                ButtonFace { tone: Theme.affordable; lit: buyButton.interactable }
                Heading {
                    x: 6; width: parent.width - 12; height: parent.height - 3
                    textKey: "MAIN_UNLEASH"
                    size: 17
                    color: buyButton.interactable ? Theme.ink : Theme.muted
                }
            }
        }
    }

    // Shown while the price on the row cannot be paid: a grey icon under a lock on a row for sale, a veil over the
    // price key of a bought one.
    Item {
        id: locked
        objectName: "m_locked_filter"
        anchors.fill: parent

        Item {
            visible: forSale.visible

            Sprite { objectName: "m_notactive_icon_gray"; x: 9; y: 11 + root.lift; size: 62; grey: true; opacity: 0.55 }
            Sprite { x: 54; y: 54 + root.lift; size: 20; sprite: "ui/lock"; tint: Theme.muted }
        }
        Rectangle {
            x: priceKey.x; y: priceKey.y; width: priceKey.width; height: priceKey.height - 3
            visible: !forSale.visible
            radius: Theme.radius
            color: Theme.alpha(Theme.ground, 0.3)
        }
    }

    Item { objectName: "m_run_effect"; x: 40; y: 36 }
    Item { objectName: "m_new_level_effect"; x: root.width - 78; y: 42 }
}
