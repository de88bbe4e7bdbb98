#include "gui/Events/FreeTry.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/utils/Saturating.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include "platform/skeleton/SkeletonClock.h"
#include "platform/util/Random.h"

#include <string>

std::vector<int> FreeTry::m_ids;
std::vector<int> FreeTry::m_petsIds;
bool FreeTry::m_inFreeTry = false;
int FreeTry::m_freeTryPlays = 0;
int FreeTry::m_freeTryPlayerId = NO_FREE_TRY_ID;
int FreeTry::m_freeTryPetId = NO_FREE_TRY_ID;
bool FreeTry::m_preTryRemembered = false;
bool FreeTry::m_preTryPetRemembered = false;
int FreeTry::m_preTryId = NO_FREE_TRY_ID;
int FreeTry::m_preTryPetId = NO_FREE_TRY_ID;
int FreeTry::m_mode = CHAR;
double FreeTry::m_shownLastTime = 0;
bool FreeTry::m_used = false;

namespace {

// Where the buttons stand in the strip's content, and the candidates above them.
constexpr std::array<float, FreeTry::CANDIDATES> BUTTON_X = {150, 426, 711};
constexpr float BUTTON_Y = 184;
constexpr float ARMATURE_Y = 155;
// The width the places were made for, and where the picture leaves room for the word (in its
// pixels, right of the play badge), in the button's orange, darkened.
constexpr float PLACE_WIDTH = 110;
constexpr platform::Rect WORD_BOX{88, 14, 212, 66};
constexpr int WORD_SIZE = 40;
constexpr std::uint32_t WORD_SHADOW = 0x8A4A0E;
constexpr float PET_SCALE = 1.5f;

} // namespace

// Kind and candidates are copied, because the next IsPossible may overwrite the class-wide lists
// while this strip is still on display.
FreeTry::FreeTry() : m_stripMode(m_mode), m_candidates(m_mode == PET ? m_petsIds : m_ids) {
    m_bg->setColor(BAND_COLOR);
    // The pivot stays where the base put it, 35 below the top.
    m_bg->setSize(static_cast<float>(Scaffold_Mobile::GetStageWidth()), FREE_TRY_BAND_HEIGHT);
    Use();
    m_shownLastTime = Scaffold_Mobile::GetWallTime();
}

// The first use in a run starts the pause clock, so no offer comes in the first 120 seconds after
// it. Later calls do nothing until NewRun clears the flag.
void FreeTry::Use() {
    if (!m_used) {
        m_used = true;
        m_shownLastTime = Scaffold_Mobile::GetWallTime();
    }
}

bool FreeTry::IsPossible() {
    Use();
    if (m_inFreeTry || MultiplayerGUI::IsInOnlineGame()) {
        return false;
    }
    Game* game = Game::Self();
    if (game == nullptr || game->GetTopScore() < MIN_TOP_SCORE) {
        return false;
    }
    const double elapsed = (Scaffold_Mobile::GetWallTime() - m_shownLastTime) / 1000;
    // The draws in their order: the chance, both candidate lists, the kind.
    const double r = platform::Random::shared().uniformReal();
    // Both lists and the kind are replaced even when the test then fails, so a strip should be
    // constructed right after a test that passed.
    m_ids = game->GetNotOpenedCharIds();
    m_petsIds = game->GetNotOpenedPetIds();
    m_mode = platform::Random::shared().uniformReal() < 0.5 ? CHAR : PET;
    const std::vector<int>& drawn = m_mode == CHAR ? m_ids : m_petsIds;
    // All three conditions must hold. A draw of 0.10 after 121 seconds with three ids gives an
    // offer; the same draw after exactly 120 seconds, or with only two ids left, does not.
    return r < OFFER_CHANCE && elapsed > OFFER_PAUSE_SECONDS &&
           static_cast<int>(drawn.size()) == CANDIDATES;
}

void FreeTry::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    for (int i = 0; i < CANDIDATES && i < static_cast<int>(m_candidates.size()); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        platform::ButtonPtr button = ScreenParts::MakeButton("b_freeTry0000", "", 0.5f);
        ScreenParts::SetButtonWord(*button, TextManager::getText("free_try"), WORD_BOX, WORD_SIZE,
                                   WORD_SHADOW);
        // The picture is wider than the places were made for: it keeps their middles.
        button->setPosition(BUTTON_X[slot] + (PLACE_WIDTH - button->width()) / 2, BUTTON_Y);
        m_sprite->addChild(button);
        m_buttons[slot] = button;

        const int id = m_candidates[slot];
        platform::ArmaturePtr arm;
        if (m_stripMode == CHAR) {
            arm = BasePlayer::CreatePlayer(id)->CreateArmature();
        } else {
            arm = BasePet::CreatePet(id)->CreateArmature();
            if (arm) {
                arm->display()->setScale(arm->display()->scaleX() * PET_SCALE);
            }
        }
        if (arm) {
            platform::SkeletonClock::shared().add(arm);
            arm->animation().playDefault();
            arm->display()->setTouchable(false);
            arm->display()->setPosition(button->x() + button->width() / 2, ARMATURE_Y);
            m_sprite->addChild(arm->display());
        } else {
            Scaffold_Mobile::LogS("free try: no skeleton for " + std::to_string(id));
        }
        m_arms[slot] = arm;
        ScreenParts::Wire(button, [this, i] { TakeCandidate(i); });
        NameButton("strip.freeTry" + std::to_string(i + 1), button);
    }
}

void FreeTry::TakeCandidate(int i) {
    const int id = m_candidates[static_cast<std::size_t>(i)];
    const int mode = m_stripMode;
    // Starting the round closes the scores screen and this strip: nothing of it is used after.
    StartTry(mode, id);
    if (Game* game = Game::Self()) {
        if (ScoresGUI* scores = game->GetScoresGUI()) {
            scores->StartPlay();
        }
    }
    SoundManager::PlayButtonUp();
}

// Each skeleton leaves the clock before it is disposed, so the clock does not advance a disposed
// one. The emptied pointers make a second call skip them.
void FreeTry::Destroy() {
    for (platform::ArmaturePtr& arm : m_arms) {
        if (arm) {
            platform::SkeletonClock::shared().remove(*arm);
            arm->display()->removeFromParent();
            arm->dispose();
            arm.reset();
        }
    }
    for (const platform::ButtonPtr& button : m_buttons) {
        if (button) {
            // The tap callback holds a plain pointer to this strip, so it must not stay on a
            // button that someone else still keeps.
            button->setOnBegan(nullptr);
            button->setOnEnded(nullptr);
        }
    }
    BaseEvent::Destroy();
}

bool FreeTry::IsInFreeTry() {
    Use();
    return m_inFreeTry;
}

void FreeTry::StartTry(int mode, int id) {
    Use();
    Game* game = Game::Self();
    if (game == nullptr) {
        return;
    }
    // Any mode other than PET counts as CHAR.
    m_mode = mode == PET ? PET : CHAR;
    m_inFreeTry = true;
    m_freeTryPlays = 1;
    if (m_mode == CHAR) {
        m_freeTryPlayerId = id;
        // Read before SetSkin; afterwards the lent character would be remembered as the player's
        // own. The pet branch keeps the same order.
        m_preTryId = game->GetPlayerSkin();
        m_preTryRemembered = true;
        game->SetSkin(id);
    } else {
        m_freeTryPetId = id;
        m_preTryPetId = game->GetPetSkin();
        m_preTryPetRemembered = true;
        game->SelectPet(id);
    }
}

void FreeTry::IncFreeTryPlays() {
    Use();
    if (!m_inFreeTry) {
        return;
    }
    SaturatedIncrement(m_freeTryPlays);
    // StartTry counts the first round as 1. Two calls raise that to 2 and 3, and the third makes
    // 4, which exceeds the limit of 3 and requests the reset. The try itself stays on until
    // ResetVars runs.
    if (m_freeTryPlays > MAX_FREE_TRIES && Game::Self() != nullptr) {
        Game::Self()->ResetFreeTryVarsOnNextGame();
    }
}

// Character and pet are restored independently, each only if it was remembered. Without a game the
// memory is dropped with nothing restored. ClearTry comes last, so the try still counts as running
// during SetSkin and SelectPet.
void FreeTry::ResetVars() {
    Use();
    Game* game = Game::Self();
    if (m_preTryRemembered) {
        if (game != nullptr) {
            game->SetSkin(m_preTryId);
        }
        m_preTryRemembered = false;
        m_preTryId = NO_FREE_TRY_ID;
    }
    if (m_preTryPetRemembered) {
        if (game != nullptr) {
            game->SelectPet(m_preTryPetId);
        }
        m_preTryPetRemembered = false;
        m_preTryPetId = NO_FREE_TRY_ID;
    }
    ClearTry();
}

void FreeTry::ClearTry() {
    m_inFreeTry = false;
    m_freeTryPlays = 0;
    m_freeTryPlayerId = NO_FREE_TRY_ID;
    m_freeTryPetId = NO_FREE_TRY_ID;
}

// Marks the id as remembered even when no try runs, so the next ResetVars will choose it.
void FreeTry::ChangePreTryId(int id) {
    Use();
    m_preTryId = id;
    m_preTryRemembered = true;
}

int FreeTry::GetPreTryId() {
    Use();
    return m_preTryRemembered ? m_preTryId : NO_FREE_TRY_ID;
}

int FreeTry::GetPreTryPetId() {
    Use();
    return m_preTryPetRemembered ? m_preTryPetId : NO_FREE_TRY_ID;
}

int FreeTry::GetFreeTryPlays() {
    return m_freeTryPlays;
}

int FreeTry::GetMode() {
    return m_mode;
}

int FreeTry::GetTriedId() {
    // The mode can be relied on during a try, because IsPossible returns before drawing a new one
    // while a try runs.
    return m_mode == PET ? m_freeTryPetId : m_freeTryPlayerId;
}

double FreeTry::GetShownLastTime() {
    return m_shownLastTime;
}

// Unlike ResetVars this chooses nothing again: remembered ids are simply forgotten. The zero time
// lasts only until the next Use stamps it.
void FreeTry::NewRun() {
    ClearTry();
    m_preTryRemembered = false;
    m_preTryPetRemembered = false;
    m_preTryId = NO_FREE_TRY_ID;
    m_preTryPetId = NO_FREE_TRY_ID;
    m_mode = CHAR;
    m_ids.clear();
    m_petsIds.clear();
    m_shownLastTime = 0;
    m_used = false;
}
