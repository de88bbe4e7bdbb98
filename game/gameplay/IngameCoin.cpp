/*
 * Pays out coins and shows the payout as a jumping picture. The constructor does the crediting and
 * prepares the image; `Update` waits out the delay, puts the image on its layer, moves it and
 * fades it after the bounce. The delay and the fade run on `dt`, while the movement advances by a
 * fixed step per call.
 */
#include "gameplay/IngameCoin.h"

#include <algorithm>

#include "gameplay/GameCamera.h"
#include "gameplay/HitHooks.h"
#include "gameplay/Root.h"
#include "sounds/SoundManager.h"

#include "platform/util/Random.h"

namespace {

constexpr int T_NONE = 0;

// The limits match those in `PictureFor`, so sound and picture agree; change both together. 99 is
// still small coins, 100 is a bag and 500 a chest.
void PlaySoundFor(int amount) {
    if (amount < 100) {
        SoundManager::PlayCoinsSFX();
    } else if (amount < 500) {
        SoundManager::PlayCoinsBagSFX();
    } else {
        SoundManager::PlayCoinsCrystalSFX();
    }
}

} // namespace

IngameCoin::IngameCoin(int amount, platform::Point pos, int visitorType, HitHooks* hooks,
                       double delay)
    : m_pos(pos), m_amount(amount), m_visitorType(visitorType), m_timeout(delay) {
    // The credit does not wait for `delay`, so the coins count even if the pop-up is never shown.
    if (hooks != nullptr) {
        hooks->IncCoins(amount, visitorType);
    }
    platform::PicturePtr picture;
    if (platform::TextureStore* store = Root::assets()) {
        picture = store->getPicture(PictureFor(amount));
    }
    m_img = std::make_shared<platform::Image>(picture);
    m_img->setPivot(m_img->localBounds().w / 2, m_img->localBounds().h / 2);
    m_img->setTouchable(false);
    // The player's own hits pay silently; a visitor's payout is heard.
    if (visitorType != T_NONE) {
        PlaySoundFor(amount);
    }
}

std::string_view IngameCoin::PictureFor(int amount) {
    if (amount < 100) {
        return "ingameCoin10000";
    }
    if (amount < 500) {
        return "ingameCoin20000";
    }
    return "ingameCoin30000";
}

void IngameCoin::Update(double dt) {
    if (!m_created) {
        m_timeout -= dt;
        // With no delay, the first update with a positive `dt` goes below zero and shows the coin
        // at once.
        if (m_timeout >= 0) {
            return;
        }
        m_created = true;
        m_img->setPosition(m_pos.x - 10, m_pos.y);
        m_speedX = platform::Random::shared().uniformReal() - 0.5;
        m_speedY = JUMP_SPEED;
        if (const auto& layer = GameCamera::Sprite4()) {
            layer->addChild(m_img);
        }
    }
    // The first step moves the coin by -10 + 0.6 = -9.4 px. After 16 steps it has risen about 78
    // px, and from the 17th it falls.
    m_speedY += m_G;
    m_img->setPosition(static_cast<float>(m_img->x() + m_speedX),
                       static_cast<float>(m_img->y() + m_speedY));
    if (m_img->y() > BOUNCE_Y) {
        m_speedY = JUMP_SPEED;
        m_dying = true;
    }
    if (m_dying) {
        // Life counts only from the bounce: 0.1 s later the alpha is 0.5, and at 0.2 s it reaches
        // 0.
        m_life += dt;
        // Fades out over its last bounce rather than vanishing mid-air.
        m_img->setAlpha(static_cast<float>(std::max(0.0, 1 - m_life / DYING_TIME)));
        if (m_life > DYING_TIME) {
            SetDead();
        }
    }
}

void IngameCoin::Destroy() {
    m_img->removeFromParent(true);
}
