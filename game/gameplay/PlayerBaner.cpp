/*
 * Builds a player's banner from layered pictures: a pole skeleton, a tinted cloth with decoration,
 * icon and outer part, a rank panel and a name. The constructor adds the parts in drawing order
 * and `Create` then slips the pole in behind them. Frames, colours and rank belong to each banner,
 * while the static pole id and colours are one choice shared by all banners. Changing a static
 * colour repaints nothing until a banner's `UpdateColors` is called. After `Destroy` the parts are
 * gone, so the methods that touch them first check `m_destroyed`.
 */
#include "gameplay/PlayerBaner.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Root.h"

#include "platform/assets/TextureStore.h"
#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>
#include <string>

namespace {

// Places in the banner's own units (before its scale).
constexpr float kPoleX = 146;
constexpr float kClothX = 23;
constexpr float kIconX = 42;
constexpr float kIconY = 70;
constexpr float kOuterX = -15;
constexpr float kOuterY = 10;
constexpr float kPanelY = -50;
// The middle of the name's background; `kNameTop` below is the upper edge of its text field.
constexpr float kNameBgY = -205;
constexpr float kNameTop = -250;
constexpr float kRankIconScale = 0.6f;
constexpr float kRankIconGap = 5;
constexpr std::uint32_t kRankColor = 0x8A4014;
// The banner's pictures are drawn at half its units (it is never shown above half size).
constexpr float kPictureScale = 2;

platform::ImagePtr addPicture(platform::Container& to, const char* name, float x, float y) {
    platform::TextureStore* store = Root::assets();
    platform::PicturePtr picture = store != nullptr ? store->getPicture(name) : nullptr;
    // A missing picture gives null and adds nothing, so callers must test the result before using
    // it.
    if (!picture) {
        return nullptr;
    }
    auto image = std::make_shared<platform::Image>(std::move(picture));
    image->setScale(kPictureScale);
    image->setPosition(x, y);
    image->setTouchable(false);
    to.addChild(image);
    return image;
}

// Every picture of a part, standing still; none when the texture folder has none.
platform::MovieClipPtr addSequence(platform::Container& to, const char* prefix, float x, float y) {
    platform::TextureStore* store = Root::assets();
    if (store == nullptr) {
        return nullptr;
    }
    auto frames = store->getPictures(prefix);
    if (frames.empty()) {
        return nullptr;
    }
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), 1.0f, false);
    // The clip serves as a set of still pictures; `showFrame` picks the one to show.
    clip->stop();
    clip->setScale(kPictureScale);
    clip->setPosition(x, y);
    clip->setTouchable(false);
    to.addChild(clip);
    return clip;
}

// A stored number outside the part's pictures (an old save, a server's look) draws the first.
void showFrame(const platform::MovieClipPtr& clip, int frame) {
    if (clip) {
        // With 12 pictures, frame 11 is drawn as asked, while 12 and -1 both draw frame 0.
        clip->gotoFrame(frame >= 0 && frame < clip->numFrames() ? frame : 0);
    }
}

void tint(const platform::ImagePtr& image, std::uint32_t rgb) {
    if (image) {
        image->setColor(rgb);
    }
}

} // namespace

// The player's banner before the save or the server says otherwise.
int PlayerBaner::s_holderId = 0;
// These are the player's own choices, shared by all banners; a banner is first painted with the
// colours given to its constructor.
std::uint32_t PlayerBaner::s_outerColor = 0xFD564D;
std::uint32_t PlayerBaner::s_iconColor = 0xFF9483;
std::uint32_t PlayerBaner::s_bgDecoColor = 0xFE9042;
std::uint32_t PlayerBaner::s_bgColor = 0xFFFCFB;

PlayerBaner::PlayerBaner(int decoFrame, int iconFrame, int outerFrame, int rank,
                         std::uint32_t bgColor, std::uint32_t bgDecoColor, std::uint32_t iconColor,
                         std::uint32_t outerColor)
    : m_sprite(std::make_shared<platform::Container>()), m_decoFrame(decoFrame),
      m_iconFrame(iconFrame), m_outerFrame(outerFrame), m_rank(rank) {
    platform::Container& s = *m_sprite;
    // Children added later are drawn on top, so the order from here to the name is the order of
    // the layers.
    m_bg = addPicture(s, "bg0000", kClothX, 0);
    m_bgDeco = addSequence(s, "bg_deco", kClothX, 0);
    if (m_bgDeco) {
        m_bgDeco->setAlpha(0.5f);
    }
    m_icon = addSequence(s, "icon", kIconX, kIconY);
    m_outer = addSequence(s, "outer", kOuterX, kOuterY);
    showFrame(m_bgDeco, decoFrame);
    showFrame(m_icon, iconFrame);
    showFrame(m_outer, outerFrame);
    BuildRank();
    BuildName();
    UpdateColorsFromVals(bgColor, bgDecoColor, iconColor, outerColor);
    // The pole comes from the shared choice, since the constructor has no parameter for it. This
    // also has to follow the steps above, because `Create` puts the pole beneath children already
    // added.
    Create(s_holderId);
    m_sprite->setScale(DEFAULT_SCALE);
}

PlayerBaner::~PlayerBaner() {
    Destroy();
}

void PlayerBaner::BuildRank() {
    platform::Container& s = *m_sprite;
    platform::ImagePtr panel = addPicture(s, "rank_panel0000", 0, kPanelY);
    // The stand-by size keeps the number laid out when the panel's picture is missing.
    const float panelW = panel ? panel->width() : 120;
    const float panelH = panel ? panel->height() : 50;
    m_rankText = std::make_shared<platform::TextField>(
        panelW * 0.9f, panelH, std::to_string(m_rank), Consts::FONT_NAME, 60, kRankColor, true);
    // The field is 90% of the panel's width and starts 5% in, which centres it: on a width of 120
    // it is 108 wide and runs from 6 to 114.
    m_rankText->setPosition(panelW * 0.05f, kPanelY);
    m_rankText->setMultiline(false);
    m_rankText->setAutoScale(true);
    m_rankText->setTouchable(false);
    s.addChild(m_rankText);
    // The icon stands just left of the number as drawn, centred on the panel's height.
    if (platform::ImagePtr icon = addPicture(s, "rankIcon0000", 0, 0)) {
        // Replaces the scale of 2 set by `addPicture` with 0.6 × 2 = 1.2.
        icon->setScale(kRankIconScale * kPictureScale);
        // The bounds are measured inside the field, so the field's own x is added. The text must
        // already be set, as a longer number starts further left and pushes the icon with it.
        const float textLeft = m_rankText->x() + m_rankText->textBounds().x;
        icon->setPosition(textLeft - kRankIconGap - icon->width(),
                          kPanelY + (panelH - icon->height()) / 2);
    }
}

void PlayerBaner::BuildName() {
    platform::Container& s = *m_sprite;
    m_nameBg = addPicture(s, "new_char_or_pet_bg0000", 0, 0);
    if (m_nameBg) {
        // Half the width and height are taken off, so the picture is centred on the pole's x and
        // on `kNameBgY`.
        m_nameBg->setPosition(kPoleX - m_nameBg->width() / 2, kNameBgY - m_nameBg->height() / 2);
        m_nameBg->setColor(0x000000);
        m_nameBg->setAlpha(0.2f);
    }
    m_nameText = std::make_shared<platform::TextField>(NAME_WIDTH, NAME_HEIGHT, "",
                                                       Consts::FONT_NAME, 70, 0xFFFFFF, true);
    // Centred on the pole like the background behind it.
    m_nameText->setPosition(kPoleX - NAME_WIDTH / 2, kNameTop);
    m_nameText->setMultiline(false);
    m_nameText->setAutoScale(true);
    m_nameText->setTouchable(false);
    s.addChild(m_nameText);
}

void PlayerBaner::Create(int holderId) {
    if (m_destroyed) {
        return;
    }
    // An id out of range is drawn as the nearest valid pole, but `s_holderId` itself is not
    // corrected here.
    m_holder = std::clamp(holderId, 0, MAX_HOLDER_ID);
    // The old pole goes before the new one is built, so if the build fails the banner has no pole
    // at all.
    FreeHolder();
    platform::SkeletonFactory* factory = Scaffold_Mobile::Factory2();
    if (factory == nullptr) {
        return;
    }
    // Ids count from 0 and skeleton names from 1, so id 0 builds "stolb1".
    m_holderArm = factory->buildArmature("stolb" + std::to_string(m_holder + 1));
    if (!m_holderArm) {
        return;
    }
    const auto& pole = m_holderArm->display();
    pole->setPosition(kPoleX, 0);
    pole->setTouchable(false);
    // Index 0 puts the pole behind the cloth, also when it is swapped long after the other parts
    // were added.
    m_sprite->addChildAt(pole, 0);
    m_holderArm->animation().playDefault();
    platform::SkeletonClock::shared().add(m_holderArm);
}

int PlayerBaner::NextHolder() {
    // Steps the shared choice and wraps from `MAX_HOLDER_ID` to 0. Only this banner is rebuilt;
    // others keep their pole until their own `Create`.
    s_holderId = s_holderId + 1 > MAX_HOLDER_ID ? 0 : s_holderId + 1;
    Create(s_holderId);
    return s_holderId;
}

int PlayerBaner::PrevHolder() {
    // The same step backwards, wrapping from 0 to `MAX_HOLDER_ID`.
    s_holderId = s_holderId - 1 < 0 ? MAX_HOLDER_ID : s_holderId - 1;
    Create(s_holderId);
    return s_holderId;
}

void PlayerBaner::SetIconFrame(int frame) {
    if (!m_destroyed) {
        // The number is stored as given, even when `showFrame` has to draw the first picture in
        // its place.
        m_iconFrame = frame;
        showFrame(m_icon, frame);
    }
}

void PlayerBaner::SetOuterFrame(int frame) {
    if (!m_destroyed) {
        m_outerFrame = frame;
        showFrame(m_outer, frame);
    }
}

void PlayerBaner::SetBgDecoFrame(int frame) {
    if (!m_destroyed) {
        m_decoFrame = frame;
        showFrame(m_bgDeco, frame);
    }
}

void PlayerBaner::UpdateColors() {
    // Replaces the colours this banner was built with by the player's shared ones.
    UpdateColorsFromVals(s_bgColor, s_bgDecoColor, s_iconColor, s_outerColor);
}

void PlayerBaner::UpdateColorsFromVals(std::uint32_t bgColor, std::uint32_t bgDecoColor,
                                       std::uint32_t iconColor, std::uint32_t outerColor) {
    if (m_destroyed) {
        return;
    }
    // Only the colour's 24 bits tint; a stored high byte is ignored.
    m_bgColor = bgColor & 0xFFFFFFu;
    // A stored 0xFFFE9042 becomes 0xFE9042.
    m_bgDecoColor = bgDecoColor & 0xFFFFFFu;
    m_iconColor = iconColor & 0xFFFFFFu;
    m_outerColor = outerColor & 0xFFFFFFu;
    tint(m_bg, m_bgColor);
    tint(m_bgDeco, m_bgDecoColor);
    tint(m_icon, m_iconColor);
    tint(m_outer, m_outerColor);
}

void PlayerBaner::SetName(const std::string& name) {
    if (m_destroyed) {
        return;
    }
    // The name is kept and the text set even while the field is hidden, since `HidePlayerName`
    // changes only what is visible.
    m_name = name;
    m_nameText->setText(name);
}

void PlayerBaner::HidePlayerName() {
    if (m_destroyed) {
        return;
    }
    m_nameText->setVisible(false);
    if (m_nameBg) {
        m_nameBg->setVisible(false);
    }
}

void PlayerBaner::SetScale(float scale) {
    // No check is needed here or in `SetPosition`: the container outlives `Destroy`, which only
    // takes it off its parent.
    m_sprite->setScale(scale);
}

void PlayerBaner::SetPosition(float x, float y) {
    m_sprite->setPosition(x, y);
}

void PlayerBaner::Update(double dt) {
    // Nothing moves by frame time here; the pole's animation is advanced by the shared skeleton
    // clock.
    static_cast<void>(dt);
}

void PlayerBaner::Destroy() {
    if (m_destroyed) {
        return;
    }
    // Set first, so the destructor's call after an explicit `Destroy` returns at once, and
    // `Create` can no longer build a pole.
    m_destroyed = true;
    m_sprite->removeFromParent(true);
    m_bg.reset();
    m_bgDeco.reset();
    m_icon.reset();
    m_outer.reset();
    m_rankText.reset();
    m_nameBg.reset();
    m_nameText.reset();
    // The pole needs more than a reset, because the shared clock also has to let go of it.
    FreeHolder();
}

std::string PlayerBaner::GetHolderName() const {
    // Empty while no pole is standing, for example when its skeleton could not be built.
    return m_holderArm ? m_holderArm->name() : std::string();
}

void PlayerBaner::FreeHolder() {
    if (!m_holderArm) {
        return;
    }
    // Off the clock first, so its advance never reaches a freed pole.
    platform::SkeletonClock::shared().remove(*m_holderArm);
    m_holderArm->display()->removeFromParent(true);
    m_holderArm->dispose();
    m_holderArm.reset();
}

int PlayerBaner::GetBanerHolderId() {
    return s_holderId;
}

void PlayerBaner::SetHolderId(int id) {
    // Stored unchecked and not drawn yet; `Create` brings it into range when a banner next uses
    // it.
    s_holderId = id;
}

std::uint32_t PlayerBaner::GetOuterColor() {
    return s_outerColor;
}

void PlayerBaner::SetOuterColor(std::uint32_t rgb) {
    // Kept with any high byte it carries, which is cut off only when a banner is tinted.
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
