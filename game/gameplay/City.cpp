#include "gameplay/City.h"

#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"

#include <algorithm>
#include <array>

namespace {

struct Look {
    const char* building;
    float buildingX;
    float buildingY;
    const char* background;
    float backgroundY;
    const char* ground;
    float groundY;
};

constexpr std::array<Look, 5> kLevelLooks = {{
    {"City10000", 284, 400, "bg_10000", -95, "ground_10000", 430},
    {"City20000", 300, 400, "bg_20000", -127, "ground_20000", 430},
    {"City30000", 200, 400, "bg_30000", -127, "ground_30000", 430},
    {"City40000", 200, 400, "bg_40000", -110, "ground_40000", 430},
    {"City50000", 200, 400, "bg_50000", -130, "ground_50000", 435},
}};
constexpr Look kArenaLook = {"City50000", 200, -400, "bg_arena0000", -140, "ground_arena0000", 415};

constexpr std::array<int, 5> kUpgradePrices = {14000, 30000, 42000, 62500, 0};

// The picture of that name placed on top of `layer`, or none when the store lacks it.
platform::ImagePtr placePicture(const platform::ContainerPtr& layer, const char* name, float x,
                                float y, float scale) {
    platform::TextureStore* store = Root::assets();
    if (store == nullptr || !layer) {
        return nullptr;
    }
    platform::PicturePtr picture = store->getPicture(name);
    if (!picture) {
        return nullptr;
    }
    auto image = std::make_shared<platform::Image>(std::move(picture));
    image->setPosition(x, y);
    image->setScale(scale);
    layer->addChild(image);
    return image;
}

void removePicture(platform::ImagePtr& image) {
    if (image) {
        image->removeFromParent(true);
        image.reset();
    }
}

} // namespace

City::City() {
    UpdateLvl(false);
}

City::~City() {
    RemovePictures();
}

void City::SetLvl(int lvl) {
    m_lvl = lvl;
    UpdateLvl(false);
}

void City::UpdateLvl(bool arena) {
    RemovePictures();
    const int level = std::clamp(m_lvl, 1, MAX_LEVEL);
    const Look& look = arena ? kArenaLook : kLevelLooks[static_cast<std::size_t>(level - 1)];
    m_bg = placePicture(GameCamera::Sprite1(), look.background, 0, look.backgroundY, 1.0f);
    m_ground = placePicture(GameCamera::Sprite2(), look.ground, 0, look.groundY, 1.0f);
    m_img =
        placePicture(GameCamera::Sprite1(), look.building, look.buildingX, look.buildingY, 0.5f);
}

void City::Upgrade() {
    m_lvl = std::min(m_lvl + 1, MAX_LEVEL);
    UpdateLvl(false);
}

int City::UpgradePrice() const {
    if (m_lvl < 1 || m_lvl > MAX_LEVEL) {
        return 0;
    }
    return kUpgradePrices[static_cast<std::size_t>(m_lvl - 1)];
}

void City::RemovePictures() {
    removePicture(m_img);
    removePicture(m_ground);
    removePicture(m_bg);
}
