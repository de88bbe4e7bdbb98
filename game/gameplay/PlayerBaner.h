#pragma once

#include <cstdint>

/// The banner picture of an online player. For now it holds only the look of the player's
/// own banner that the save, the login reply and the banner packet share: the holder pole id
/// and the four tints. The picture itself comes with online play.
class PlayerBaner {
public:
    static int GetBanerHolderId();
    static void SetHolderId(int id);
    static std::uint32_t GetOuterColor();
    static void SetOuterColor(std::uint32_t rgb);
    static std::uint32_t GetIconColor();
    static void SetIconColor(std::uint32_t rgb);
    static std::uint32_t GetBgDecoColor();
    static void SetBgDecoColor(std::uint32_t rgb);
    static std::uint32_t GetBgColor();
    static void SetBgColor(std::uint32_t rgb);

private:
    static int s_holderId;
    static std::uint32_t s_outerColor;
    static std::uint32_t s_iconColor;
    static std::uint32_t s_bgDecoColor;
    static std::uint32_t s_bgColor;
};
