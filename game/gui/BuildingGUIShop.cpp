// The building screen's shop: the buttons' prices and enabling, and the buy, build, sell and
// upgrade presses, paid from the wallet and shown by the HUD's coin gain text.

#include "gui/BuildingGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildSeatButton.h"
#include "gui/IngameGUI.h"
#include "gui/UpCityButton.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

void BuildingGUI::UpdatePrices() {
    for (const auto& buy : m_bBuySeat) {
        buy->UpdatePrice();
    }
    if (m_bUpgradeCity) {
        m_bUpgradeCity->UpdatePrice();
    }
    UpdateSeatsAvaible();
}

void BuildingGUI::UpdateSeatsAvaible() {
    if (p_SeatGrid == nullptr) {
        return;
    }
    for (const auto& buy : m_bBuySeat) {
        std::unique_ptr<BaseSeat> probe = BaseSeat::CreateSeat(buy->GetLvl(), 0, 0);
        if (probe && !p_SeatGrid->CanCreateSeat(*probe)) {
            buy->SetEnable(false);
        }
        if (probe) {
            probe->Destroy();
        }
    }
}

void BuildingGUI::PlaceButtonsWithoutUpgrade() {
    if (m_bUpgradeCity) {
        m_bUpgradeCity->Destroy();
        // Kept until the next frame: this may run inside the button's own press.
        m_removedUpgradeCity = std::move(m_bUpgradeCity);
    }
    const auto stageW = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    m_buildingButtonsSprite->setScale(1);
    m_buyRowX = stageW / 2 - m_buildingButtonsSprite->width() / 2;
    KeepUnderGrid(*m_buildingButtonsSprite, m_buyRowX);
}

int BuildingGUI::GetSeatPrice(const BaseSeat& seat) const {
    const BuildSeatButton* buy = GetBuySeatButton(seat.GetLvl());
    return buy != nullptr ? buy->Price() : 0;
}

const BuildSeatButton* BuildingGUI::GetBuySeatButton(int kind) const {
    if (kind < 1 || kind > static_cast<int>(m_bBuySeat.size())) {
        return nullptr;
    }
    return m_bBuySeat[static_cast<std::size_t>(kind - 1)].get();
}

void BuildingGUI::ShowCoinsChange(int amount) {
    const Game* game = Game::Self();
    if (IngameGUI* hud = game != nullptr ? game->GetIngameGUI() : nullptr) {
        hud->IncCoinsAnimation(amount);
    }
}

void BuildingGUI::reportTouchBuySeat(int kind, platform::TouchPhase phase) {
    const BuildSeatButton* buy = GetBuySeatButton(kind);
    if (buy == nullptr || !buy->GetButton().enabled() || m_destroyed) {
        return;
    }
    if (phase == platform::TouchPhase::Began) {
        SoundManager::PlayButtonDown();
        // The buy row stands only while no placed seat is held; should a second finger have
        // taken one in this frame, it is let go rather than lost.
        LetGoOfCurrentSeat();
        m_mode = M_PLACE_NEW;
        const Game* game = Game::Self();
        if (game != nullptr && p_SeatGrid != nullptr && buy->Price() <= game->GetTotalCoins()) {
            std::unique_ptr<BaseSeat> seat = BaseSeat::CreateSeat(kind, 0, 0);
            if (seat && p_SeatGrid->CanCreateSeat(*seat)) {
                const auto spot = p_SeatGrid->GetRandomWorldPosFromCanCreatSeatVec();
                PlaceNewSeat(std::move(seat), *spot);
            } else if (seat) {
                seat->Destroy();
            }
        }
    } else if (phase == platform::TouchPhase::Ended) {
        SoundManager::PlayButtonUp();
        if (m_currSeat != nullptr) {
            m_canPlace = true;
        }
    }
    if (m_currSeat != nullptr) {
        StretchMarks(*m_currSeat);
    }
}

void BuildingGUI::reportBuildSeat() {
    Game* game = Game::Self();
    if (game == nullptr || p_SeatGrid == nullptr || !m_newSeat || m_currSeat != m_newSeat.get()) {
        return;
    }
    // A second finger may have dragged the seat onto another since the row was shown.
    if (!p_SeatGrid->TestSeatHere(*m_newSeat)) {
        m_canPlace = false;
        return;
    }
    const int price = GetSeatPrice(*m_newSeat);
    if (!game->DecCoins(price)) {
        return;
    }
    ShowCoinsChange(-price);
    m_currSeat = nullptr;
    m_newSeat->Deselect();
    p_SeatGrid->AddSeat(std::move(m_newSeat));
    p_SeatGrid->RecalcHolders();
    UpdatePrices();
    SoundManager::PlaySound("place_seat");
    game->OpenAchievement(Game::ACH_8, 7);
}

void BuildingGUI::reportTouchSellSeat() {
    Game* game = Game::Self();
    // Only a seat of the stadium is sold: a new seat was never paid for.
    if (game == nullptr || p_SeatGrid == nullptr || m_currSeat == nullptr ||
        !m_currSeat->GetAddedInGame()) {
        return;
    }
    SoundManager::PlaySound("coins2");
    const int refund = p_SeatGrid->GetLvlXSeatCost(m_currSeat->GetLvl(), true);
    game->IncTotalCoins(refund);
    ShowCoinsChange(refund);
    const BaseSeat* sold = m_currSeat;
    m_currSeat = nullptr;
    p_SeatGrid->SellSeat(sold);
    SetInPlaceNewMode();
    p_SeatGrid->RecalcHolders();
    UpdatePrices();
}

void BuildingGUI::reportTouchUpCity() {
    Game* game = Game::Self();
    City* city = game != nullptr ? game->GetCity() : nullptr;
    if (city == nullptr || p_SeatGrid == nullptr || city->GetLevel() >= City::MAX_LEVEL ||
        m_destroyed) {
        return;
    }
    const int price = city->UpgradePrice();
    if (!game->DecCoins(price)) {
        return;
    }
    ShowCoinsChange(-price);
    city->Upgrade();
    p_SeatGrid->Upgrade();
    SetupGridCells();
    p_SeatGrid->RecalcHolders();
    UpdatePrices();
    if (city->GetLevel() >= City::MAX_LEVEL) {
        PlaceButtonsWithoutUpgrade();
    }
    Net::sendSaveCity();
    game->SaveGame(true);
    // Back on top of the ground layer, above the new level's ground picture.
    if (const auto& ground = GameCamera::Sprite2()) {
        ground->addChild(GetContainerPtr());
    }
    SoundManager::PlaySound("upgrade_town");
    game->OpenAchievement(Game::ACH_6, 5);
    game->OpenAchievement(Game::ACH_7, 6, 1);
}
