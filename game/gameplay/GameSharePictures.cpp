// The hub's share pictures: the square of the character with the score, and the whole stage.

#include "gameplay/Game.h"

#include "AppHost.h"
#include "Scaffold_Mobile.h"
#include "gameplay/ShareScoreSymbol.h"
#include "gameplay/ShareSquare.h"

#include "platform/display/Stage.h"

#include <string>

// The old picture is cleared first, so each early return leaves `m_shareIcon` empty instead of
// showing a past score.
void Game::UpdateCharScreen() {
    m_shareIcon = {};
    const AppEnvironment* env = Scaffold_Mobile::Environment();
    if (env == nullptr) {
        Scaffold_Mobile::LogS("share picture: no screen to draw on");
        return;
    }
    platform::Stage& stage = env->host.stage();
    const platform::Viewport& fit = stage.viewport();
    const ShareSquare square = ShareSquare::Of(fit, Scaffold_Mobile::GetYOffset(),
                                               stage.windowWidth(), stage.windowHeight());
    if (square.side <= 0) {
        Scaffold_Mobile::LogS("share picture: the screen has no area");
        return;
    }
    // The symbol joins the one render, above everything, spanning the square's width.
    auto symbol = std::make_shared<ShareScoreSymbol>();
    symbol->highscore().setText(std::to_string(GetCurrScore()));
    // The square is measured in window pixels, but the overlay places its children in stage units,
    // so its corner is converted first.
    const platform::Point origin =
        fit.windowToStage({static_cast<float>(square.x), static_cast<float>(square.y)});
    symbol->setPosition(origin.x, origin.y);
    // Dividing by `fit.scale` turns the side into stage units. With a side of 600 px, a fit scale
    // of 2 and a symbol 300 wide, the scale is 600 / (2 * 300) = 1.
    symbol->setScale(static_cast<float>(square.side) / (fit.scale * symbol->GetSymbolWidth()));
    stage.overlay().addChild(symbol);
    const platform::Bitmap full = env->host.renderPicture();
    // This comes before the empty check, so the symbol leaves the live stage even when the render
    // failed.
    symbol->removeFromParent(true);
    if (full.empty()) {
        Scaffold_Mobile::LogS("share picture: the stage could not be drawn");
        return;
    }
    m_shareIcon = full.region(square.x, square.y, square.side, square.side);
}

// Without an environment, or after a failed render, the result is an empty bitmap, so callers
// check `empty()` before using it.
platform::Bitmap Game::GetScreenshoot() const {
    const AppEnvironment* env = Scaffold_Mobile::Environment();
    platform::Bitmap picture = env != nullptr ? env->host.renderPicture() : platform::Bitmap{};
    if (picture.empty()) {
        Scaffold_Mobile::LogS("screen picture: the stage could not be drawn");
    }
    return picture;
}
