#pragma once

// The whole application on fakes, signed in and past its tutorial, with the battle packets
// handed straight to the game's reply handler as the packet reader hands them on.

#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "gameplay/NetPlayers.h"
#include "gui/MultiplayerGUI.h"
#include "network/Net.h"
#include "network/NetReplyHandler.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/ServerPackets.h"

#include "platform/services/Md5.h"

#include <algorithm>

class BattleTestField : public ScaffoldTest {
protected:
    static constexpr int BATTLE_1 = 7;
    static constexpr int BATTLE_2 = 8;

    void SetUp() override {
        ScaffoldTest::SetUp();
        Start();
        RunToField();
        Net::StopReconnect();
        m_services.games->signIn();
        m_host->Frame();
        // The sign-in's connection attempt fails (no server) before any battle starts.
        ASSERT_TRUE(RunUntil([] { return Net::GetState() != Net::State::Attempting; }));
        Net::StopReconnect();
        TheGame().ExitFromTutorial();
        TheGame().EndTutorial();
    }
    void TearDown() override {
        MultiplayerGUI::ExitOnlineGame();
        MultiplayerGUI::StopFindingGame();
        MultiplayerGUI::ClearBattleIDs();
        MultiplayerGUI::GetPlayer1Stats().Reset();
        MultiplayerGUI::GetPlayer2Stats().Reset();
        MultiplayerGUI::SetMyRank(0);
        ScaffoldTest::TearDown();
    }

    Game& TheGame() { return *Game::Self(); }
    static std::string MyId() { return Scaffold_Mobile::GetPlayerId(); }

    static BattleRoomReply Room(int skin = 5, int petSkin = 3) {
        BattleRoomReply room;
        room.battleId1 = BATTLE_1;
        room.battleId2 = BATTLE_2;
        room.id = platform::md5Hex("rival");
        room.name = "Rival";
        room.skin = static_cast<std::int16_t>(skin);
        room.petSkin = static_cast<std::int16_t>(petSkin);
        room.rank = 40;
        room.look = {2, 3, 4, 1, 0x102030, 0x405060, 0x708090, 0xA0B0C0};
        return room;
    }
    /// A search, then the room of battle 7/8 and a frame.
    void StartBattle(int skin = 5, int petSkin = 3) {
        MultiplayerGUI::StartFindingGame();
        m_handler.onBattleRoom(Room(skin, petSkin));
        m_host->Frame();
    }
    /// The result of battle 7/8 (or the ids given) with the player's block first or second.
    static BattleResultReply Result(int rankChange, int coins, int crystals, bool mineFirst = true,
                                    int id1 = BATTLE_1, int id2 = BATTLE_2) {
        BattleResultReply result;
        result.battleId1 = id1;
        result.battleId2 = id2;
        BattleOutcome mine{MyId(), static_cast<std::int16_t>(coins),
                           static_cast<std::int16_t>(crystals),
                           static_cast<std::int16_t>(rankChange)};
        BattleOutcome theirs{platform::md5Hex("rival"), 3, 4,
                             static_cast<std::int16_t>(-rankChange)};
        result.first = mineFirst ? mine : theirs;
        result.second = mineFirst ? theirs : mine;
        return result;
    }
    /// Packets of that type waiting in the send buffer.
    static long Queued(std::int16_t type) {
        const auto& queue = Net::GetSendBuffer().GetQueue();
        return std::count_if(queue.begin(), queue.end(), [type](const NetSendBuffer::Entry& entry) {
            return entry.type == type;
        });
    }
    int ScoresScreens() const {
        const std::vector<int> ids = Game::Self()->GetMenuIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), Game::MENU_SCORES));
    }
    bool Logged(std::string_view part) const { return m_app->GetDebugLog().Contains(part); }

    NetReplyHandler m_handler;
};
