// The connection inside a running game: the close handling's scores screen, the online
// menu's player count, the player's server-reported places and the one merge of a login.

#include "NetTestField.h"

#include "gameplay/City.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gui/MultiplayerGUI.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

class NetGame : public NetTestField {
protected:
    void TearDown() override {
        MultiplayerGUI::ExitOnlineGame();
        MultiplayerGUI::StopFindingGame();
        NetTestField::TearDown();
    }
    /// Game frames (which run the connection) until `done`, each followed by the peer's turn.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            m_host->Frame();
            m_peer.Service();
        }
        return done();
    }
    bool ConnectInGame() {
        const std::size_t before = LoginsReceived();
        Net::StartReconnect();
        return FramesUntil([&] { return LoginsReceived() > before; });
    }
    /// Log lines that contain `part`.
    long LinesWith(std::string_view part) const {
        const auto& lines = m_app->GetDebugLog().Lines();
        return std::count_if(lines.begin(), lines.end(), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
    int ScoresScreens() const {
        const std::vector<int> ids = Game::Self()->GetMenuIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), Game::MENU_SCORES));
    }
};

TEST_F(NetGame, ALostConnectionDuringABattleOpensOneScoresScreen) {
    Start();
    RunToField();
    ASSERT_TRUE(ConnectInGame());
    MultiplayerGUI::SetInOnlineGame();
    MultiplayerGUI::StartFindingGame();
    m_peer.CloseClient();
    ASSERT_TRUE(FramesUntil([] { return !Net::IsConnected(); }));
    m_host->Frame();
    EXPECT_EQ(ScoresScreens(), 1);
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());

    // With the scores screen open, a second loss opens no second one.
    ASSERT_TRUE(FramesUntil([] { return Net::IsConnected(); }));
    m_peer.CloseClient();
    ASSERT_TRUE(FramesUntil([] { return !Net::IsConnected(); }));
    m_host->Frame();
    EXPECT_EQ(ScoresScreens(), 1);
}

TEST_F(NetGame, OnlineMenuAsksForAndShowsThePlayersOnline) {
    Start();
    RunToField();
    ASSERT_TRUE(ConnectInGame());
    auto* menu = dynamic_cast<MultiplayerGUI*>(Game::Self()->CreateMenu(Game::MENU_MULTIPLAYER));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(FramesUntil([this] {
        return std::count(m_peer.received.types.begin(), m_peer.received.types.end(),
                          PacketTypes::GET_ONLINE) == 1;
    }));
    EXPECT_EQ(menu->GetOnlineCount(), -1);
    m_peer.Write(OnlineCountReply{2}.encode().bytes());
    ASSERT_TRUE(FramesUntil([&] { return menu->GetOnlineCount() == 2; }));

    // Leaving the menu clears the in-search flag; a count with the menu closed is dropped.
    MultiplayerGUI::StartFindingGame();
    menu->Die();
    m_host->Frame();
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());
    m_peer.Write(OnlineCountReply{3}.encode().bytes());
    ASSERT_TRUE(FramesUntil([this] { return Received(PacketTypes::GET_ONLINE) == 2; }));
}

TEST_F(NetGame, OwnPlacesReachTheHubInItsOrder) {
    Start();
    RunToField();
    EXPECT_EQ(Game::GetRankPos(), -1);
    EXPECT_EQ(Game::GetPvPScorePos(), -1);
    EXPECT_EQ(Game::GetPvPScore(), -1);
    EXPECT_EQ(Game::GetLocalScorePos(), -1);
    ASSERT_TRUE(ConnectInGame());
    // On the wire: rank position, battle-score position, single-player position, battle score.
    m_peer.Write(MyScoresReply{4, 7, 9, 1200}.encode().bytes());
    ASSERT_TRUE(FramesUntil([] { return Game::GetRankPos() != -1; }));
    EXPECT_EQ(Game::GetRankPos(), 4);
    EXPECT_EQ(Game::GetPvPScorePos(), 7);
    EXPECT_EQ(Game::GetLocalScorePos(), 9);
    EXPECT_EQ(Game::GetPvPScore(), 1200);
}

TEST_F(NetGame, OnlyTheFirstLoginReplyOfAConnectionIsMerged) {
    Start();
    RunToField();
    ASSERT_TRUE(ConnectInGame());
    const auto reply = [](std::uint32_t saveVersion, int coins) {
        LoginReply login;
        login.saveVersion = saveVersion;
        login.coins = coins;
        return login.encode().bytes();
    };
    Bytes three = reply(50, 300);
    for (const Bytes& later : {reply(90, 900), reply(120, 1200)}) {
        three.insert(three.end(), later.begin(), later.end());
    }
    m_peer.Write(three);
    ASSERT_TRUE(FramesUntil([this] { return Received(PacketTypes::LOGIN) == 3; }));
    m_host->Frame();
    EXPECT_EQ(LinesWith("online save merged"), 1) << m_app->GetDebugLog().Text();
    EXPECT_EQ(Game::Self()->GetTotalCoins(), 300) << "the later, richer replies are not taken";
    EXPECT_EQ(Net::GetStats().LoginReplies(), 1u);
    EXPECT_EQ(LinesWith("further LOGIN reply on this connection is dropped"), 1);
    EXPECT_TRUE(Net::IsConnected());

    // The next connection's first reply is merged again.
    m_peer.CloseClient();
    ASSERT_TRUE(FramesUntil([this] { return LoginsReceived() == 2; }));
    m_peer.Write(reply(90, 900));
    ASSERT_TRUE(FramesUntil([this] { return LinesWith("online save merged") == 2; }));
    EXPECT_EQ(Game::Self()->GetTotalCoins(), 900);
}

TEST_F(NetGame, PlaySendsOneRankedSearchAndALossWhileSearchingOpensNoScreen) {
    // Online play asks for a signed-in player.
    m_services.games->setSupported(true);
    Start();
    RunToField();
    m_services.games->signIn();
    ASSERT_TRUE(ConnectInGame());
    auto* menu = dynamic_cast<MultiplayerGUI*>(Game::Self()->CreateMenu(Game::MENU_MULTIPLAYER));
    ASSERT_NE(menu, nullptr);
    menu->Play();
    menu->Play();
    EXPECT_TRUE(MultiplayerGUI::_IsInFindingGame());
    const auto searches = [this] {
        return std::count(m_peer.received.types.begin(), m_peer.received.types.end(),
                          PacketTypes::SEARCH_BATLLE);
    };
    ASSERT_TRUE(FramesUntil([&] { return searches() == 1; }));
    const auto it = std::find_if(
        m_peer.received.requests.begin(), m_peer.received.requests.end(),
        [](const auto& request) { return std::holds_alternative<SearchBattleRequest>(request); });
    ASSERT_NE(it, m_peer.received.requests.end());
    const auto& search = std::get<SearchBattleRequest>(*it);
    EXPECT_EQ(search.mode, Consts::BATTLE_TYPE_RANKED);
    EXPECT_EQ(search.skin, Game::Self()->GetPlayerSkinOrPrevRandomSkin());
    EXPECT_EQ(search.petSkin, Game::Self()->GetPetSkinOrPrevRandomSkin());

    // The connection drops before any room: no screen opens and the search is not sent again.
    menu->Die();
    m_host->Frame();
    MultiplayerGUI::StartFindingGame();
    m_peer.CloseClient();
    ASSERT_TRUE(FramesUntil([] { return !Net::IsConnected(); }));
    m_host->Frame();
    EXPECT_EQ(ScoresScreens(), 0);
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());
    ASSERT_TRUE(FramesUntil([] { return Net::IsConnected(); }));
    m_host->Frames(30);
    EXPECT_EQ(searches(), 1);
}

TEST_F(NetGame, BackLeavesTheMenuAndEndsOnlinePlay) {
    Start();
    RunToField();
    ASSERT_TRUE(ConnectInGame());
    auto* menu = dynamic_cast<MultiplayerGUI*>(Game::Self()->CreateMenu(Game::MENU_MULTIPLAYER));
    ASSERT_NE(menu, nullptr);
    MultiplayerGUI::SetInOnlineGame();
    MultiplayerGUI::StartFindingGame();
    MultiplayerGUI::SetBattleIDs(3, 4);
    menu->Back();
    ASSERT_TRUE(FramesUntil([this] {
        return std::count(m_peer.received.types.begin(), m_peer.received.types.end(),
                          PacketTypes::EXIT_SEARCH_BATTLE) == 1;
    }));
    EXPECT_EQ(Game::Self()->GetMultiplayerGUI(), nullptr);
    EXPECT_FALSE(MultiplayerGUI::IsInOnlineGame());
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());
    EXPECT_FALSE(MultiplayerGUI::HasBattleIDs());
    EXPECT_FALSE(Game::Self()->GetCity()->IsArenaLook());
}

} // namespace
