#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"

#include <cstdint>
#include <string>

/// The banner of an online player: a cloth on a holder pole, its background, half-transparent
/// decoration, icon and outer frame each tinted in one of the player's four colours, the online
/// rank on a panel and the player's name above.
///
/// The class also holds the look of the player's own banner that the save, the login reply and
/// the banner packet share: the holder pole id and the four tints.
class PlayerBaner {
public:
    static constexpr int MAX_HOLDER_ID = 6;
    static constexpr float DEFAULT_SCALE = 0.5f;
    /// The name's box, in the banner's own units.
    static constexpr float NAME_WIDTH = 550;
    static constexpr float NAME_HEIGHT = 90;

    /// Builds every part with the three frames, the rank and the four tints (white: none), the
    /// pole of the player's own holder, at scale 0.5. Not yet on any layer.
    PlayerBaner(int decoFrame, int iconFrame, int outerFrame, int rank,
                std::uint32_t bgColor = 0xFFFFFF, std::uint32_t bgDecoColor = 0xFFFFFF,
                std::uint32_t iconColor = 0xFFFFFF, std::uint32_t outerColor = 0xFFFFFF);
    ~PlayerBaner();
    PlayerBaner(const PlayerBaner&) = delete;
    PlayerBaner& operator=(const PlayerBaner&) = delete;

    /// Builds the pole of that holder (clamped to 0 to 6 for drawing) behind every other part,
    /// playing on the skeleton clock; the player's own holder id is not changed.
    void Create(int holderId);
    /// The player's own holder one up (after 6: 0), its pole built; returns it.
    int NextHolder();
    /// The player's own holder one down (below 0: 6), its pole built; returns it.
    int PrevHolder();
    /// Shows that frame of the part. A number outside the part's pictures is kept as given and
    /// drawn as the first picture.
    void SetIconFrame(int frame);
    void SetOuterFrame(int frame);
    void SetBgDecoFrame(int frame);
    /// The part's pictures as a clip standing on its shown frame; none when the texture folder
    /// holds no picture of that part.
    const platform::MovieClipPtr& GetIcon() const { return m_icon; }
    const platform::MovieClipPtr& GetOuter() const { return m_outer; }
    const platform::MovieClipPtr& GetBgDeco() const { return m_bgDeco; }
    /// Tints the parts with the player's own colours.
    void UpdateColors();
    /// Tints the parts with background, decoration, icon and outer colours, in this order.
    void UpdateColorsFromVals(std::uint32_t bgColor, std::uint32_t bgDecoColor,
                              std::uint32_t iconColor, std::uint32_t outerColor);
    /// Shows the text as the name, on one line shrunk to fit its box.
    void SetName(const std::string& name);
    /// Hides the name and its background.
    void HidePlayerName();
    void SetScale(float scale);
    void SetPosition(float x, float y);
    /// Does nothing: the pole's skeleton moves on the shared clock.
    void Update(double dt);
    /// Takes the banner off its layer and frees its parts, then takes the pole off the skeleton
    /// clock and frees it; a second call does nothing.
    void Destroy();

    bool IsDestroyed() const { return m_destroyed; }
    const platform::ContainerPtr& GetSprite() const { return m_sprite; }
    /// The holder drawn (0 to 6), and its pole's skeleton name (empty when none was built).
    int GetHolder() const { return m_holder; }
    std::string GetHolderName() const;
    const platform::ArmaturePtr& GetHolderArmature() const { return m_holderArm; }
    int GetRank() const { return m_rank; }
    const platform::ImagePtr& GetBg() const { return m_bg; }
    const platform::TextFieldPtr& GetRankText() const { return m_rankText; }
    const platform::TextFieldPtr& GetNameText() const { return m_nameText; }
    const platform::ImagePtr& GetNameBg() const { return m_nameBg; }
    /// The decoration, icon and outer-frame numbers as last given (drawn or not).
    int GetDecoFrame() const { return m_decoFrame; }
    int GetIconFrame() const { return m_iconFrame; }
    int GetOuterFrame() const { return m_outerFrame; }
    const std::string& GetName() const { return m_name; }
    std::uint32_t GetShownBgColor() const { return m_bgColor; }
    std::uint32_t GetShownBgDecoColor() const { return m_bgDecoColor; }
    std::uint32_t GetShownIconColor() const { return m_iconColor; }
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
    void BuildRank();
    void BuildName();
    void FreeHolder();

    platform::ContainerPtr m_sprite;
    platform::ArmaturePtr m_holderArm;
    platform::ImagePtr m_bg;
    platform::MovieClipPtr m_bgDeco;
    platform::MovieClipPtr m_icon;
    platform::MovieClipPtr m_outer;
    platform::TextFieldPtr m_rankText;
    platform::ImagePtr m_nameBg;
    platform::TextFieldPtr m_nameText;
    int m_decoFrame;
    int m_iconFrame;
    int m_outerFrame;
    int m_rank;
    int m_holder = 0;
    std::string m_name;
    std::uint32_t m_bgColor = 0xFFFFFF;
    std::uint32_t m_bgDecoColor = 0xFFFFFF;
    std::uint32_t m_iconColor = 0xFFFFFF;
    std::uint32_t m_outerColor = 0xFFFFFF;
    bool m_destroyed = false;

    static int s_holderId;
    static std::uint32_t s_outerColor;
    static std::uint32_t s_iconColor;
    static std::uint32_t s_bgDecoColor;
    static std::uint32_t s_bgColor;
};
