/*
 * Brings up the widget gallery and then one window after another, and saves each as a numbered
 * picture for the eye: nothing here is asserted. A window is made and started without waiting for
 * its routine, photographed once it has settled, and destroyed before the next is made, so that no
 * window shows through in a later picture. Ten pictures result, numbered 0 to 9 in the order of
 * the shots, so a shot added in the middle renumbers those after it.
 */
#include "common/debug.h"
#include "common/sprite_in_text.h"
#include "ui/about_music_controller.h"
#include "ui/common_congrats.h"
#include "ui/common_energy_congrats.h"
#include "ui/common_info_controller.h"
#include "ui/hand.h"
#include "ui/language.h"
#include "ui/log_controller.h"
#include "ui/popups_factory.h"
#include "ui/ui_fixture.h"
#include "ui/yes_no_dialog.h"
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
using namespace velmora;
TEST_F(ui_fixture, shots)
{
    build_kit("Rectangle { anchors.fill: parent; color: '#2a2a60' }");
    int n = 0;
    auto shot = [&] {
        settle();
        engine::probe::screenshot("/tmp/ui_shot" + std::to_string(n++) + ".png");
    };
    std::stringstream s;
    s << std::ifstream(VELMORA_SOURCE_DIR "/tests/ui/gallery.qml").rdbuf();
    auto g = build(s.str());
    shot();
    engine::scroll_view l = g.child("list");
    l.set_offset(l.maximum_offset());
    engine::set_stage_world(1);
    engine::set_stage_accent(engine::color::from_rgb(0xFF6FD8));
    shot();
    g.destroy();
    // World and accent were set on the stage and not on the gallery, so destroying the gallery
    // does not put them back; without these lines the later pictures would keep world 1 and its
    // accent.
    engine::set_stage_world(0);
    engine::set_stage_accent(engine::color::from_rgb(0x00C0F5));
    {
        auto t = std::chrono::steady_clock::now();
        auto g2 = engine::instantiate("inline_2", engine::scene_root());
        engine::probe::draw();
        std::cout << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count()
                  << " ms gallery\n";
        t = std::chrono::steady_clock::now();
        // The altered alpha gives the second draw something new to show on a tree that already
        // exists, so its time leaves out the cost of instantiating.
        g2.set_alpha(0.99);
        engine::probe::draw();
        std::cout << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count()
                  << " ms redraw\n";
        g2.destroy();
    }
    {
        auto p = make<yes_no_dialog>();
        engine::start(p->show_and_wait(
            "Are you sure you want to spend " + sprite_in_text::mind_crystal + "20 Mind Crystals", [](auto) {}));
        make<hand>()->show({320, 520});
        settle();
        shot();
        p->destroy();
        hand::instance->hide();
    }
    {
        auto p = make<common_congrats>();
        engine::start(p->show_and_wait("Done! Time is added."));
        shot();
        p->destroy();
    }
    {
        auto p = make<common_energy_congrats>();
        engine::start(p->show_and_wait(9.99e167, 12345, "The universe starts anew"));
        shot();
        // The fixture answers use_new_numbers_format() from this member, so the second picture has
        // the same amount in the old format, this time with 0 as the second argument.
        m_new_format = false;
        engine::start(p->show_and_wait(9.99e167, 0, "The universe starts anew"));
        shot();
        p->destroy();
    }
    {
        auto p = make<common_info_controller>();
        engine::start(p->show("Dark Energy",
            "Time travel reverses the expansion of the Universe, releasing Dark Energy which gives more power to all "
            "disasters."));
        shot();
        p->destroy();
    }
    {
        auto p = make<about_music_controller>();
        engine::start(p->show());
        shot();
        p->destroy();
    }
    debug::set_show_log_source([] { return true; });
    debug::log("first <line>");
    debug::log("second");
    {
        auto p = make<log_controller>();
        engine::start(p->show_and_wait());
        shot();
        p->destroy();
    }
    {
        auto p = make<language>();
        engine::start(p->show());
        shot();
        p->destroy();
    }
}
