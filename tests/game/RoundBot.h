#pragma once

// A player that aims: it holds the bow until the predicted flight meets the current target,
// lets go, and waits for the next target; a round of aimed shots ends on one let go at once,
// which falls short. It drives the whole application through its host and counts the frames
// it played.

#include "ScaffoldTestSupport.h"
#include "ShotPrediction.h"

#include "gameplay/Game.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Target.h"

#include "platform/display/TouchEvent.h"

#include <functional>
#include <utility>

class RoundBot {
public:
    explicit RoundBot(FakeHost& host) : m_host(host) {}

    /// Frames played so far.
    int Frames() const { return m_frames; }

    void Frame() {
        m_host.Frame();
        ++m_frames;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    /// Plays frames until `done` holds, at most `limit`; false if it never did.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    /// Waits until shooting is allowed and a target hangs still (or the round has ended).
    void WaitForTarget() {
        Game& game = *Game::Self();
        RunUntil(
            [&game] {
                const Target* target = game.GetCurrTarget();
                return game.GetInEndGame() || (game.GetCanShoot() && target != nullptr &&
                                               !target->IsComingDown() && !target->IsWithdrawing());
            },
            600);
    }

    /// One shot at the current target.
    void Shot() {
        Game& game = *Game::Self();
        Touch(platform::TouchPhase::Began);
        for (int frame = 0; frame < 70; ++frame) {
            Frame();
            BasePlayer* player = game.GetPlayer();
            if (player == nullptr || !player->IsInAim()) {
                return; // the automatic shot at the top of the swing
            }
            const b2Vec2 start = player->GetWeapon() != nullptr ? player->GetWeapon()->GetPos()
                                                                : b2Vec2(119 / 30.0f, 402 / 30.0f);
            if (shot::Meets(player->GetAngle(), start, game.GetCurrTargetX(),
                            game.GetCurrTargetY())) {
                break;
            }
        }
        Touch(platform::TouchPhase::Ended);
    }

    /// An aimed shot, then frames until its target withdraws or the round ends; true when
    /// the target was hit.
    bool AimedShot() {
        Game& game = *Game::Self();
        WaitForTarget();
        Shot();
        const bool settled = RunUntil(
            [&game] {
                return game.GetInEndGame() || game.GetCurrTarget() == nullptr ||
                       game.GetCurrTarget()->IsWithdrawing();
            },
            300);
        return settled && !game.GetInEndGame();
    }

    /// A round of `aimed` shots at the targets and one that falls short; the score it
    /// reached and whether the miss ended it. `afterHit` runs after every hit.
    std::pair<int, bool> Round(int aimed, const std::function<void()>& afterHit = {}) {
        Game& game = *Game::Self();
        for (int shot = 0; shot < aimed && !game.GetInEndGame(); ++shot) {
            if (AimedShot() && afterHit) {
                afterHit();
            }
        }
        WaitForTarget();
        Touch(platform::TouchPhase::Began);
        Frame();
        Touch(platform::TouchPhase::Ended);
        const bool ended = RunUntil([&game] { return game.GetInEndGame(); }, 600);
        return {game.GetCurrScore(), ended};
    }

private:
    static void Touch(platform::TouchPhase phase) {
        platform::TouchEvent event;
        event.phase = phase;
        event.id = 1;
        Game::Self()->reportTouch(event);
    }

    FakeHost& m_host;
    int m_frames = 0;
};
