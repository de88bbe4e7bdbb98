#pragma once

#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <string>

/// The banner of an online player: a cloth on a holder pole, tinted in the player's four
/// colours, the online rank on a panel and the player's name above. The drawing stands in:
/// a cloth in the background colour framed in the outer colour, a plain pole.
///
/// The class also holds the look of the player's own banner that the save, the login reply and
/// the banner packet share: the holder pole id and the four tints.
class PlayerBaner {
public:
    static constexpr int MAX_HOLDER_ID = 6;
    static constexpr float DEFAULT_SCALE = 0.5f;

    /// Builds every part with the three frames, the rank and the four tints (white: none), the
    /// pole of the player's own holder, at scale 0.5. Not yet on any layer.
    PlayerBaner(int decoFrame, int iconFrame, int outerFrame, int rank,
                std::uint32_t bgColor = 0xFFFFFF, std::uint32_t bgDecoColor = 0xFFFFFF,
                std::uint32_t iconColor = 0xFFFFFF, std::uint32_t outerColor = 0xFFFFFF);
    ~PlayerBaner();
    PlayerBaner(const PlayerBaner&) = delete;
    PlayerBaner& operator=(const PlayerBaner&) = delete;

    /// Builds the pole of that holder (clamped to 0 to 6 for drawing); the player's own holder
    /// id is not changed.
    void Create(int holderId);
    /// Tints the parts with the player's own colours.
    void UpdateColors();
    /// Tints the parts with background, decoration, icon and outer colours, in this order.
    void UpdateColorsFromVals(std::uint32_t bgColor, std::uint32_t bgDecoColor,
                              std::uint32_t iconColor, std::uint32_t outerColor);
    void SetName(const std::string& name);
    void HidePlayerName();
    void SetScale(float scale);
    void SetPosition(float x, float y);
    /// Does nothing: the stand-in picture has nothing that moves.
    void Update(double dt);
    /// Takes the banner off its layer and frees its parts; a second call does nothing.
    void Destroy();

    bool IsDestroyed() const { return m_destroyed; }
    const platform::ContainerPtr& GetSprite() const { return m_sprite; }
    int GetHolder() const { return m_holder; }
    int GetRank() const { return m_rank; }
    /// The decoration, icon and outer-frame numbers the banner was built with.
    int GetDecoFrame() const { return m_decoFrame; }
    int GetIconFrame() const { return m_iconFrame; }
    int GetOuterFrame() const { return m_outerFrame; }
    const std::string& GetName() const { return m_name; }
    std::uint32_t GetShownBgColor() const { return m_bgColor; }
    std::uint32_t GetShownOuterColor() const { return m_outerColor; }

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
    platform::ContainerPtr m_sprite;
    platform::QuadPtr m_pole;
    platform::QuadPtr m_outer;
    platform::QuadPtr m_cloth;
    platform::QuadPtr m_deco;
    platform::QuadPtr m_icon;
    platform::QuadPtr m_nameBg;
    platform::TextFieldPtr m_nameText;
    int m_decoFrame;
    int m_iconFrame;
    int m_outerFrame;
    int m_rank;
    int m_holder = 0;
    std::string m_name;
    std::uint32_t m_bgColor = 0xFFFFFF;
    std::uint32_t m_outerColor = 0xFFFFFF;
    bool m_destroyed = false;

    static int s_holderId;
    static std::uint32_t s_outerColor;
    static std::uint32_t s_iconColor;
    static std::uint32_t s_bgDecoColor;
    static std::uint32_t s_bgColor;
};
