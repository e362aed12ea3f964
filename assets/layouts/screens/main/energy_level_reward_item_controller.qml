import QtQuick
import Kit

Panel {
    objectName: "energy_level_reward_item_controller"
    height: 60

    Sprite { objectName: "m_mc_icon"; x: 12; y: 10; sprite: "inline/mind_crystal"; size: 40 }
    Sprite { objectName: "m_pc_icon"; x: 12; y: 10; sprite: "inline/power_crystal"; size: 40 }
    Label { objectName: "m_desc"; x: 64; width: parent.width - x - 12; height: parent.height }
}
