/*
 * Shows a short-lived picture or clip on a layer and moves it until its life or its last frame
 * ends it. Create picks the picture and attaches it hidden; Update waits out the delay, reveals
 * it, then ages, fades and moves it. The end is only flagged through m_dead, and Destroy detaches
 * and releases the display object. The setters for angle and scale need the part that Create
 * makes, so they come after it.
 */
#include "gameplay/Particle.h"

#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"

#include "platform/util/Random.h"

void Particle::Create(platform::Point pos, std::string_view name, platform::BlendMode blend,
                      double life, double fps, platform::Container* layer, bool loop,
                      double delay) {
    platform::TextureStore* store = Root::assets();
    if (store != nullptr) {
        // An exact single picture wins over a clip; m_part then points at whichever was made, so
        // later code need not tell them apart.
        if (platform::PicturePtr single = store->getPicture(name)) {
            m_img = std::make_shared<platform::Image>(single);
            m_part = m_img;
        } else if (auto frames = store->getPictures(name); !frames.empty()) {
            const int count = static_cast<int>(frames.size());
            m_clip = std::make_shared<platform::MovieClip>(std::move(frames),
                                                           static_cast<float>(fps), loop);
            m_clip->stop();
            if (loop) {
                // Looping clips start anywhere but on their last frame.
                const double r = platform::Random::shared().uniformReal();
                m_clip->gotoFrame(static_cast<int>(r * (count - 1)));
            }
            m_part = m_clip;
        }
    }
    if (!m_part) {
        m_dead = true;
        return;
    }
    m_part->setPosition(pos.x, pos.y);
    m_part->setBlendMode(blend);
    // The pivot is the picture's centre, so `pos` places the centre and spinning turns around it.
    m_part->setPivot(static_cast<float>(m_part->picture()->width()) / 2,
                     static_cast<float>(m_part->picture()->height()) / 2);
    // A draw of 0.5 gives scale 0.85.
    m_part->setScale(static_cast<float>(platform::Random::shared().uniformReal() * 0.3 + 0.7));
    m_part->setVisible(false);
    m_part->setTouchable(false);
    platform::Container* target = layer != nullptr ? layer : GameCamera::Sprite4().get();
    if (target != nullptr) {
        target->addChild(m_part);
    }
    m_createAfter = delay;
    m_life = life;
}

void Particle::SetAngle(float r) {
    if (m_part) {
        m_part->setRotation(r);
    }
}

void Particle::SetScale(float s) {
    if (m_part) {
        m_part->setScale(s);
    }
}

void Particle::SetAlpha(float a) {
    m_alpha = a;
    if (m_part) {
        m_part->setAlpha(a);
    }
}

void Particle::Update(double dt) {
    if (!m_part) {
        return;
    }
    // The frame that uses up the delay still shows nothing, and its excess is not carried over:
    // delay 0.5 with dt 0.25 stays hidden for two updates and appears on the third.
    if (m_createAfter > 0) {
        m_createAfter -= dt;
        return;
    }
    // The clip plays from the frame it is shown in; the game's frame time drives it, so it
    // stands still whenever the game does.
    if (m_clip) {
        if (m_shown) {
            m_clip->advanceTime(static_cast<float>(dt));
        }
        m_clip->play();
    }
    m_part->setVisible(true);
    m_shown = true;
    m_life -= dt;
    if (m_life < 0) {
        m_dead = true;
    }
    if (m_clip) {
        // A one-shot clip ends at its last frame or when its life runs out, whichever is first.
        if (!m_clip->loop() && m_clip->currentFrame() == m_clip->numFrames() - 1) {
            m_dead = true;
            m_part->setVisible(false);
        } else if (m_clip->loop() && m_life < 1) {
            // The fade takes the particle from the alpha it was given down to nothing.
            m_part->setAlpha(m_alpha * static_cast<float>(m_life > 0 ? m_life : 0));
        }
    }
    m_part->setPosition(m_part->x() + m_speed.x, m_part->y() + m_speed.y);
    m_part->setRotation(m_part->rotation() + m_rotateSpeed);
}

void Particle::Destroy() {
    m_dead = true;
    // Without a part there is nothing to detach, so a second call is harmless.
    if (m_part) {
        m_part->removeFromParent(true);
    }
    m_part.reset();
    m_img.reset();
    m_clip.reset();
}
