#pragma once

// The whole application on fakes, for the scores screen's strips: the round ended onto a
// scores screen cleared of its own strips, a strip of the test's put there, taps through the
// stage, and the particles on the screen layer counted.

#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"
#include "gui/ScoresGUI.h"

#include <memory>

class StripTestField : public ScaffoldTest {
protected:
    /// Ends the running round onto its scores screen and removes the strips it chose.
    ScoresGUI& EndOntoScores() {
        Game::Self()->End();
        m_host->Frame();
        ScoresGUI& scores = *Game::Self()->GetScoresGUI();
        while (!scores.GetEvents().empty()) {
            scores.DestroyEvent(scores.GetEvents().front()->GetKind());
        }
        return scores;
    }
    /// Puts the strip on the screen and lets it build and grow.
    template <class Strip>
    std::shared_ptr<Strip> ShowOn(ScoresGUI& scores, std::shared_ptr<Strip> strip) {
        scores.AddEvent(strip);
        m_host->Frames(40);
        return strip;
    }

    /// The live particles on the screen layer.
    static int ScreenParticles() {
        int count = 0;
        for (const auto& object : Game::Self()->GetObjects()) {
            const auto* particle = dynamic_cast<const Particle*>(object.get());
            count += particle != nullptr && !particle->IsDead() && particle->GetPart() &&
                             particle->GetPart()->parent() == GameCamera::GUISprite().get()
                         ? 1
                         : 0;
        }
        return count;
    }
};
