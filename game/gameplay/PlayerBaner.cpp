#include "gameplay/PlayerBaner.h"

// The player's banner before the save or the server says otherwise.
int PlayerBaner::s_holderId = 0;
std::uint32_t PlayerBaner::s_outerColor = 0xFD564D;
std::uint32_t PlayerBaner::s_iconColor = 0xFF9483;
std::uint32_t PlayerBaner::s_bgDecoColor = 0xFE9042;
std::uint32_t PlayerBaner::s_bgColor = 0xFFFCFB;

int PlayerBaner::GetBanerHolderId() {
    return s_holderId;
}

void PlayerBaner::SetHolderId(int id) {
    s_holderId = id;
}

std::uint32_t PlayerBaner::GetOuterColor() {
    return s_outerColor;
}

void PlayerBaner::SetOuterColor(std::uint32_t rgb) {
    s_outerColor = rgb;
}

std::uint32_t PlayerBaner::GetIconColor() {
    return s_iconColor;
}

void PlayerBaner::SetIconColor(std::uint32_t rgb) {
    s_iconColor = rgb;
}

std::uint32_t PlayerBaner::GetBgDecoColor() {
    return s_bgDecoColor;
}

void PlayerBaner::SetBgDecoColor(std::uint32_t rgb) {
    s_bgDecoColor = rgb;
}

std::uint32_t PlayerBaner::GetBgColor() {
    return s_bgColor;
}

void PlayerBaner::SetBgColor(std::uint32_t rgb) {
    s_bgColor = rgb;
}
