#include "draw/Clip.h"
#include "draw/Shapes.h"
#include "field/FieldArt.h"
#include "field/RoundButton.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace content {
namespace {

const Colour WHITE{1, 1, 1, 1};
const Colour OFF_MARK = Colour::hex(0xE8343A);

// The settings tiles are round buttons 160 pixels across, shown at half scale, so that two
// rows of tiles with their captions stand clear of the sign-in button below them.
constexpr int TILE = 160;

// ---- Icons, white on the button face, centred on (0, 0), about 100 wide.

void speaker(cairo_t* cr) {
    cairo_move_to(cr, -40, -14);
    cairo_line_to(cr, -22, -14);
    cairo_line_to(cr, 2, -36);
    cairo_line_to(cr, 2, 36);
    cairo_line_to(cr, -22, 14);
    cairo_line_to(cr, -40, 14);
    cairo_close_path(cr);
    shapes::fill(cr, WHITE);
}

// A red slash across the icon: the switch is off.
void offMark(cairo_t* cr) {
    cairo_move_to(cr, -40, -40);
    cairo_line_to(cr, 40, 40);
    shapes::stroke(cr, OFF_MARK, 12);
}

void iconSoundOn(cairo_t* cr) {
    speaker(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 4, 0, 18 + 16 * i, -std::numbers::pi / 4, std::numbers::pi / 4);
        shapes::stroke(cr, WHITE, 7);
    }
}

void iconSoundOff(cairo_t* cr) {
    speaker(cr);
    offMark(cr);
}

void bell(cairo_t* cr) {
    cairo_move_to(cr, -34, 24);
    cairo_curve_to(cr, -22, 12, -30, -34, 0, -34);
    cairo_curve_to(cr, 30, -34, 22, 12, 34, 24);
    cairo_close_path(cr);
    shapes::fill(cr, WHITE);
    shapes::ellipse(cr, 0, 32, 9, 8);
    shapes::fill(cr, WHITE);
    shapes::ellipse(cr, 0, -38, 6, 6);
    shapes::fill(cr, WHITE);
}

void iconRemindersOn(cairo_t* cr) {
    bell(cr);
}

void iconRemindersOff(cairo_t* cr) {
    bell(cr);
    offMark(cr);
}

void iconWorld(cairo_t* cr) {
    // A globe: a ring, its equator and two meridians.
    shapes::ellipse(cr, 0, 0, 40, 40);
    shapes::stroke(cr, WHITE, 7);
    shapes::ellipse(cr, 0, 0, 17, 40);
    shapes::stroke(cr, WHITE, 5);
    cairo_move_to(cr, -40, 0);
    cairo_line_to(cr, 40, 0);
    cairo_move_to(cr, -34, -20);
    cairo_line_to(cr, 34, -20);
    cairo_move_to(cr, -34, 20);
    cairo_line_to(cr, 34, 20);
    shapes::stroke(cr, WHITE, 5);
}

void iconCredits(cairo_t* cr) {
    // A star for the people who made the game.
    shapes::star(cr, 0, 4, 44, 19, 5);
    shapes::fillOutlined(cr, WHITE, Colour{0, 0, 0, 0.15}, 3);
}

void addTile(std::vector<ArtPicture>& out, const std::string& name, const Colour& face,
             bool pressed, ButtonIcon icon) {
    addPicture(out, name, TILE, TILE,
               [=](cairo_t* cr) { drawRoundButton(cr, TILE, face, pressed, icon); });
}

} // namespace

void addSettingsPictures(std::vector<ArtPicture>& out) {
    const Colour sound = Colour::hex(0x3DBB5A);
    const Colour reminders = Colour::hex(0xF39A2B);
    const Colour off = Colour::hex(0x8A8F98);
    const Colour world = Colour::hex(0x3A8DF0);
    const Colour credits = Colour::hex(0x7D5BD6);
    addTile(out, "b_settingsMenu_sound_on0000", sound, false, iconSoundOn);
    addTile(out, "b_settingsMenu_sound_off0000", off, false, iconSoundOff);
    addTile(out, "b_settingsMenu_sound_down0000", sound, true, speaker);
    addTile(out, "b_settingsNotifications_on0000", reminders, false, iconRemindersOn);
    addTile(out, "b_settingsNotifications_off0000", off, false, iconRemindersOff);
    addTile(out, "b_settingsNotifications_down0000", reminders, true, bell);
    addTile(out, "b_settingsMenu_world0000", world, false, iconWorld);
    addTile(out, "b_settingsMenu_world_down0000", world, true, iconWorld);
    addTile(out, "b_settingsMenu_credits0000", credits, false, iconCredits);
    // The plain tile a settings tile shows when it is given no pictures of its own.
    addTile(out, "b_settingsMenu0000", off, false, iconCredits);
    addTile(out, "b_settingsMenu_down0000", off, true, iconCredits);

    // The language screen's button: a wide pill that the game writes the language's name on
    // (shown at half scale).
    addPicture(out, "b_language0000", 560, 120, [](cairo_t* cr) {
        const Colour face = Colour::hex(0x3A8DF0);
        shapes::roundedRect(cr, 4, 10, 552, 106, 50);
        shapes::fill(cr, Colour{0, 0, 0, 0.3});
        shapes::roundedRect(cr, 4, 4, 552, 106, 50);
        shapes::fillGradient(cr, face.shade(1.25), face.shade(0.85), 4, 110, face.shade(0.55), 6);
    });
}

} // namespace content
