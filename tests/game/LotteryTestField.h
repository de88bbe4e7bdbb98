#pragma once

// The whole application on fakes, run to its first local round past the tutorial, with the
// lottery screen opened over the scores screen as the lottery strip's button opens it. Draws
// are scripted through `UniformDraws`; taps go through the stage as the runtime delivers them.

#include "StripTestField.h"

#include "gameplay/Game.h"
#include "gameplay/utils/UniformDraws.h"
#include "gui/LotteryGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScoresGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include <initializer_list>

class LotteryTestField : public StripTestField {
protected:
    void SetUp() override {
        StripTestField::SetUp();
        LotteryGUI::ResetCoinsLotteryLevel();
        UniformDraws::Clear();
        MultiplayerGUI::ExitOnlineGame();
        Start();
        RunToField();
        ASSERT_NE(Game::Self(), nullptr);
        game().SetTutorialShown();
    }
    void TearDown() override {
        UniformDraws::Clear();
        LotteryGUI::SetMachineFactory(nullptr);
        LotteryGUI::ResetCoinsLotteryLevel();
        MultiplayerGUI::ExitOnlineGame();
        StripTestField::TearDown();
    }

    Game& game() { return *Game::Self(); }

    /// Ends the round onto its scores screen (which chooses its strips), sets the wallet and
    /// opens the lottery over the hidden scores screen.
    LotteryGUI& Open(int crystals, int coins) {
        game().End();
        m_host->Frame();
        game().SetTotalCrystals(crystals);
        game().SetTotalCoins(coins);
        auto* lottery = dynamic_cast<LotteryGUI*>(game().CreateMenu(Game::MENU_LOTTERY));
        EXPECT_NE(lottery, nullptr);
        if (ScoresGUI* scores = game().GetScoresGUI()) {
            scores->Hide();
        }
        m_host->Frame();
        return *lottery;
    }
    LotteryGUI* Screen() { return game().GetLoteryGUI(); }

    /// Taps the draw button with the draws `numbers` queued (the pet test, then the id), and
    /// runs frames until the machine has paid or refused; false if it never does.
    bool Draw(std::initializer_list<double> numbers = {0.5, 0.5}) {
        UniformDraws::Clear();
        UniformDraws::Queue(numbers);
        TapOn(*Screen()->GetCoinsButton());
        return RunUntil([this] { return Screen()->GetState() != LotteryGUI::State::Drawing; }, 300);
    }
    /// The draw of id `id` among `total` skins: the number that gives it.
    static double IdDraw(int id, int total) { return (id - 2 + 0.5) / (total - 2); }

    bool Played(const std::string& sound) const {
        for (const std::string& name : m_sounds.playedNames()) {
            if (name == sound) {
                return true;
            }
        }
        return false;
    }
    bool SaveQueued() const {
        for (const auto& packet : Net::GetSendBuffer().GetQueue()) {
            if (packet.type == PacketTypes::SAVE_GAME) {
                return true;
            }
        }
        return false;
    }
};
