#include "gui/TutorialGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"

#include "platform/services/Analytics.h"

namespace {

void sendTutorialEvent(const char* action) {
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->event("tutorial", action);
    }
}

} // namespace

TutorialGUI::TutorialGUI() : PlaceholderGUI("tutorial", TextManager::getText("how_to_play")) {
    sendTutorialEvent("1 - shown");
}

void TutorialGUI::OnButton() {
    sendTutorialEvent("3 - exited");
    if (Game* game = Game::Self()) {
        game->ExitFromTutorial();
    }
    Die();
}
