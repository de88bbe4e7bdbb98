/*
 * Draws one look of the stadium at a time: a row of constants picks three pictures, which go onto
 * the camera's two layers while the city keeps pointers for taking them off again. Each change of
 * look passes through `UpdateLvl`, which clears the old pictures and both banners before it draws,
 * so the arena's banners have to be created after the arena look. The camera's layers must exist
 * first; without them nothing is placed.
 */
#include "gameplay/City.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"
#include "gui/MultiplayerGUI.h"

#include <algorithm>
#include <array>
#include <string>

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

// Row n - 1 holds level n, so level 3 reads "City30000". `UpdateLvl` indexes the table unchecked,
// so it needs a row for each level up to `MAX_LEVEL`.
constexpr std::array<Look, 5> kLevelLooks = {{
    {"City10000", 284, 400, "bg_10000", -95, "ground_10000", 430},
    {"City20000", 300, 400, "bg_20000", -127, "ground_20000", 430},
    {"City30000", 200, 400, "bg_30000", -127, "ground_30000", 430},
    {"City40000", 200, 400, "bg_40000", -110, "ground_40000", 430},
    {"City50000", 200, 400, "bg_50000", -130, "ground_50000", 435},
}};
constexpr Look kArenaLook = {"City50000", 200, -400, "bg_arena0000", -140, "ground_arena0000", 415};

// Indexed by the level being left: 14000 takes level 1 to 2, 62500 takes 4 to 5, and 0 stands for
// the top.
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
        // The image is also a child of its layer, so it has to leave the layer before the pointer
        // is dropped.
        image->removeFromParent(true);
        image.reset();
    }
}

} // namespace

City::City() {
    UpdateLvl(false);
}

City::~City() {
    DestroyBaners();
    RemovePictures();
}

void City::SetLvl(int lvl) {
    StoreLvl(lvl);
    UpdateLvl(false);
}

void City::StoreLvl(int lvl) {
    // A 7 becomes 5 and a 0 becomes 1, which keeps `m_lvl - 1` inside the tables.
    m_lvl = std::clamp(lvl, 1, MAX_LEVEL);
    if (m_lvl != lvl) {
        Scaffold_Mobile::LogS("Stadium level " + std::to_string(lvl) + " has no look; level " +
                              std::to_string(m_lvl) + " taken");
    }
}

void City::UpdateLvl(bool arena) {
    RemovePictures();
    DestroyBaners();
    m_arena = arena;
    const Look& look = arena ? kArenaLook : kLevelLooks[static_cast<std::size_t>(m_lvl - 1)];
    m_bg = placePicture(GameCamera::Sprite1(), look.background, 0, look.backgroundY, 1.0f);
    m_ground = placePicture(GameCamera::Sprite2(), look.ground, 0, look.groundY, 1.0f);
    // Added after the background on the same layer, so the stand front lies over it.
    m_img =
        placePicture(GameCamera::Sprite1(), look.building, look.buildingX, look.buildingY, 0.5f);
}

void City::Upgrade() {
    // At level 5 this stays 5 and the same look is drawn again; no coins are taken here.
    m_lvl = std::min(m_lvl + 1, MAX_LEVEL);
    UpdateLvl(false);
}

int City::UpgradePrice() const {
    if (m_lvl < 1 || m_lvl > MAX_LEVEL) {
        return 0;
    }
    return kUpgradePrices[static_cast<std::size_t>(m_lvl - 1)];
}

void City::CreateBaners() {
    m_baner1 = std::make_unique<PlayerBaner>(
        MultiplayerGUI::GetDecoFrame(), MultiplayerGUI::GetIconFrame(),
        MultiplayerGUI::GetOuterFrame(), MultiplayerGUI::GetMyRank());
    m_baner1->UpdateColors();
    m_baner1->SetName(Scaffold_Mobile::GetPlayerName());

    const BattleResultPlayerStats& other = MultiplayerGUI::GetPlayer2Stats();
    m_baner2 = std::make_unique<PlayerBaner>(other.decoFrame, other.iconFrame, other.outerFrame,
                                             other.m_rank);
    m_baner2->Create(other.holderId);
    m_baner2->UpdateColorsFromVals(other.bgColor, other.bgDecoColor, other.iconColor,
                                   other.outerColor);
    m_baner2->SetName(other.m_name);

    const float xs[] = {BANER1_X, BANER2_X};
    PlayerBaner* baners[] = {m_baner1.get(), m_baner2.get()};
    for (std::size_t i = 0; i < 2; ++i) {
        baners[i]->SetPosition(xs[i], BANER_Y);
        baners[i]->SetScale(BANER_SCALE);
        // Without the layer the banners still exist but are not shown.
        if (const auto& layer = GameCamera::Sprite1()) {
            layer->addChild(baners[i]->GetSprite());
        }
    }
}

void City::DestroyBaners() {
    // Goes by address so that `reset` empties the members themselves; empty ones are skipped, as
    // on the first draw from the constructor.
    for (std::unique_ptr<PlayerBaner>* baner : {&m_baner1, &m_baner2}) {
        if (*baner) {
            (*baner)->Destroy();
            baner->reset();
        }
    }
}

void City::RemovePictures() {
    removePicture(m_img);
    removePicture(m_ground);
    removePicture(m_bg);
}
