#include "gui/Events/FreeTry.h"

#include "gameplay/Game.h"
#include "gameplay/utils/Saturating.h"

std::vector<int> FreeTry::m_ids;
std::vector<int> FreeTry::m_petsIds;
bool FreeTry::m_inFreeTry = false;
int FreeTry::m_freeTryPlays = 0;
int FreeTry::m_freeTryPlayerId = NO_FREE_TRY_ID;
int FreeTry::m_freeTryPetId = NO_FREE_TRY_ID;
int FreeTry::m_preTryId = NO_FREE_TRY_ID;
int FreeTry::m_preTryPetId = NO_FREE_TRY_ID;
int FreeTry::m_mode = CHAR;

bool FreeTry::IsInFreeTry() {
    return m_inFreeTry;
}

void FreeTry::StartTry(int mode, int id) {
    Game* game = Game::Self();
    if (game == nullptr) {
        return;
    }
    m_mode = mode == PET ? PET : CHAR;
    m_inFreeTry = true;
    m_freeTryPlays = 1;
    if (m_mode == CHAR) {
        m_freeTryPlayerId = id;
        m_preTryId = game->GetPlayerSkin();
        game->SetSkin(id);
    } else {
        m_freeTryPetId = id;
        m_preTryPetId = game->GetPetSkin();
        game->SelectPet(id);
    }
}

void FreeTry::IncFreeTryPlays() {
    if (!m_inFreeTry) {
        return;
    }
    SaturatedIncrement(m_freeTryPlays);
    if (m_freeTryPlays > MAX_FREE_TRIES && Game::Self() != nullptr) {
        Game::Self()->ResetFreeTryVarsOnNextGame();
    }
}

void FreeTry::ResetVars() {
    Game* game = Game::Self();
    if (m_preTryId != NO_FREE_TRY_ID) {
        if (game != nullptr) {
            game->SetSkin(m_preTryId);
        }
        m_preTryId = NO_FREE_TRY_ID;
    }
    if (m_preTryPetId != NO_FREE_TRY_ID) {
        if (game != nullptr) {
            game->SelectPet(m_preTryPetId);
        }
        m_preTryPetId = NO_FREE_TRY_ID;
    }
    m_inFreeTry = false;
    m_freeTryPlays = 0;
    m_freeTryPlayerId = NO_FREE_TRY_ID;
    m_freeTryPetId = NO_FREE_TRY_ID;
}

void FreeTry::ChangePreTryId(int id) {
    m_preTryId = id;
}

int FreeTry::GetPreTryId() {
    return m_preTryId;
}

int FreeTry::GetPreTryPetId() {
    return m_preTryPetId;
}

int FreeTry::GetFreeTryPlays() {
    return m_freeTryPlays;
}
