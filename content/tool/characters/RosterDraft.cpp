/*
 * Builds figures that differ only in their name and in one shirt colour, which the sleeves share.
 * Each public function hands its pair of values to one local helper and returns the result by
 * value, so the functions share no state and can be called in any order. Every other look stays as
 * Figure's own defaults leave it.
 */
#include "characters/Roster.h"

namespace content {

namespace {
Figure named(const char* name, std::uint32_t shirt) {
    Figure f;
    f.name = name;
    f.shirt = Colour::hex(shirt);
    // Copied from the shirt, so it has to follow the line above; the other way round the sleeve
    // would get Figure's default shirt colour.
    f.sleeve = f.shirt;
    return f;
}
} // namespace

Figure horse() {
    return named("horse", 0x44CB63);
}

Figure archer() {
    return named("archer", 0x204F89);
}

Figure bear() {
    return named("bear", 0x829868);
}

Figure zombie() {
    return named("zombie", 0x3C5FD7);
}

Figure witch() {
    return named("witch", 0xFDA9AA);
}

Figure skyrim() {
    return named("skyrim", 0xE623B1);
}

Figure dementor() {
    return named("dementor", 0xF1CA20);
}

Figure traxes() {
    return named("traxes", 0xC25CED);
}

Figure centaur() {
    return named("centaur", 0x6B7F32);
}

Figure zayats() {
    return named("zayats", 0x300E5D);
}

Figure dragon() {
    return named("dragon", 0xF9C859);
}

Figure fox() {
    return named("fox", 0x0E838F);
}

Figure hellthing() {
    return named("hellthing", 0xC79505);
}

Figure red() {
    return named("red", 0xDD93A5);
}

Figure robot() {
    return named("robot", 0x01140B);
}

Figure arlekino() {
    return named("arlekino", 0xE409CA);
}

Figure goblins() {
    return named("goblins", 0x885C7A);
}

Figure samurai() {
    return named("samurai", 0x752052);
}

Figure sirena() {
    return named("sirena", 0x34571E);
}

Figure admiral() {
    return named("admiral", 0xA28623);
}

Figure mononoke() {
    return named("mononoke", 0x0FA97D);
}

Figure driada() {
    return named("driada", 0x0B6DCD);
}

Figure pingvin() {
    return named("pingvin", 0x0D073D);
}

Figure engineer() {
    return named("engineer", 0x04B682);
}

Figure egipet() {
    return named("egipet", 0xC32D33);
}

Figure animekawaii() {
    return named("animekawaii", 0x6EE61D);
}

Figure vikinggirl() {
    return named("vikinggirl", 0xD81FA9);
}

Figure knight() {
    return named("knight", 0x0EDE6F);
}

Figure doctor() {
    return named("doctor", 0x718191);
}

Figure pirate() {
    return named("pirate", 0xE032CD);
}

Figure randomChar() {
    // The name string has an underscore that the function name lacks, so neither can be derived
    // from the other.
    return named("random_char", 0xFDDB1A);
}

Figure neondartalec() {
    return named("neondartalec", 0x7756D8);
}

} // namespace content
