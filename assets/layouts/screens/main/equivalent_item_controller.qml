import QtQuick
import Kit

Panel {
    objectName: "equivalent_item_controller"
    height: 84
    color: lock.visible ? Theme.well : Theme.raised

    Sprite { objectName: "m_icon"; x: 10; y: 10; size: 64; opacity: lock.visible ? 0.2 : 1 }
    Sprite { id: lock; objectName: "m_lock"; x: 27; y: 27; sprite: "ui/lock"; size: 30; tint: Theme.muted }
    Stack {
        x: 84
        y: 10
        width: parent.width - x - 12
        spacing: 5

        Label { objectName: "m_name"; height: 20; bold: true; color: lock.visible ? Theme.muted : Theme.text }
        NumberFormats {
            ValueWithPower { objectName: "m_atoms"; icon: "icons/atom"; size: 15; centered: false; color: Theme.muted }
            NumberLine { objectName: "m_atoms2"; icon: "icons/atom"; size: 15; centered: false; color: Theme.muted }
        }
        ProgressBar { objectName: "m_progress"; height: 12; tint: fill >= 1 ? Theme.affordable : Theme.accent }
    }
}
