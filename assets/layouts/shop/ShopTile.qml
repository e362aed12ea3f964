import QtQuick
import Kit

// A tile of a section: a lit picture over its texts, and its buy button at the bottom of the row's tallest tile. The
// tiles of a row give their titles the height of the tallest, so that their texts start on one line too.
Panel {
    id: root

    // Further items over the button.
    property alias buttonItems: button.items
    property alias currency: button.icon
    property alias pictureSize: picture.size
    property alias titleSize: title.size
    property color accent: Theme.accent
    readonly property real neededHeight: lines.y + lines.height + button.height + 16
    readonly property real neededTitleHeight: title.implicitHeight

    height: parent?.tileHeight ?? neededHeight
    border.color: Theme.mix(Theme.line, accent, 0.35)
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.mix(Theme.raised, root.accent, 0.24) }
        GradientStop { position: 0.7; color: Theme.raised }
    }

    Sprite { id: picture; objectName: "m_product_image"; x: Math.round((root.width - width) / 2); y: 18; size: 64 }
    Stack {
        id: lines
        x: 6
        y: picture.y + picture.height + 6
        width: root.width - 2 * x
        spacing: 3

        // A title a little too long for one line draws its letters closer rather than take a second.
        BodyText {
            id: title

            // A pixel to spare, for the spacing is drawn in steps.
            readonly property real closer: Math.min(0, (width - 1 - natural.advanceWidth) / Math.max(1, text.length))

            objectName: "m_amount_text"
            height: root.parent?.titleHeight ?? implicitHeight
            size: 14
            bold: true
            lineHeight: 1
            verticalAlignment: Text.AlignTop
            font.letterSpacing: closer >= -0.6 ? closer : 0

            TextMetrics { id: natural; font.family: Theme.font; font.pixelSize: title.size; font.bold: title.bold; text: title.text }
        }
        Caption { objectName: "m_desc_text"; size: Theme.smallestSize; lineHeight: 1; visible: text !== "" }
    }
    PriceButton {
        id: button
        objectName: "m_buy_button"
        labelName: "m_price_text"
        x: 8
        y: root.height - height - 8
        width: root.width - 2 * x
        height: 46
    }
}
