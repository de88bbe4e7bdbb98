// The online menu over a running round, connected to a scripted server on loopback: the
// battle modes the balance reaches, Play's gates, the delayed search, Stop, Back, the
// previews, and what leaving the menu saves.

#include "NetTestField.h"

#include "gameplay/City.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/NetPlayers.h"
#include "gui/Events/FreeTry.h"
#include "gui/HighscoresGUI.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "network/NetSendBuffer.h"
#include "network/codec/ServerPackets.h"

#include "platform/services/Md5.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class OnlineMenuTest : public NetTestField {
protected:
    void SetUp() override {
        NetTestField::SetUp();
        m_services.games->setSupported(true);
        Start();
        RunToField();
        Game::Self()->ExitFromTutorial();
        Game::Self()->EndTutorial();
        m_services.games->signIn();
        m_host->Frame();
    }
    void TearDown() override {
        MultiplayerGUI::ExitOnlineGame();
        MultiplayerGUI::StopFindingGame();
        MultiplayerGUI::ClearBattleIDs();
        MultiplayerGUI::SetMode(Consts::BATTLE_TYPE_RANKED);
        FreeTry::ResetVars();
        NetTestField::TearDown();
    }
    Game& TheGame() { return *Game::Self(); }
    bool Connect() {
        Net::StartReconnect();
        return RunUntil([] { return Net::IsConnected(); });
    }
    void Disconnect() {
        Net::StopReconnect();
        m_peer.CloseClient();
        ASSERT_TRUE(RunUntil([] { return !Net::IsConnected(); }));
        Net::StopReconnect();
    }
    MultiplayerGUI& Open() {
        auto* menu = dynamic_cast<MultiplayerGUI*>(TheGame().CreateMenu(Game::MENU_MULTIPLAYER));
        EXPECT_NE(menu, nullptr);
        m_host->Frame();
        return *menu;
    }
    /// Game frames of `ms` milliseconds, each followed by the server's turn.
    void Frames(int count, double ms = 1000.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            m_host->Frame(ms);
            m_peer.Service();
        }
    }
    /// Frames (with the server's turns) until `done`; false if it never held.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1);
        }
        return done();
    }
    long AtServer(std::int16_t type) const {
        return std::count(m_peer.received.types.begin(), m_peer.received.types.end(), type);
    }
    static long Queued(std::int16_t type) {
        const auto& queue = Net::GetSendBuffer().GetQueue();
        return std::count_if(queue.begin(), queue.end(),
                             [type](const NetSendBuffer::Entry& e) { return e.type == type; });
    }
    /// Sent or still waiting to go.
    long Sent(std::int16_t type) const { return AtServer(type) + Queued(type); }
    const SearchBattleRequest* LastSearch() const {
        const SearchBattleRequest* last = nullptr;
        for (const auto& request : m_peer.received.requests) {
            if (const auto* search = std::get_if<SearchBattleRequest>(&request)) {
                last = search;
            }
        }
        return last;
    }
    void Press(const platform::DisplayObject& button) {
        TapOn(button);
        m_host->Frame();
    }
    Names Sounds() const { return m_sounds.playedNames(); }
    static std::array<bool, 4> Enabled(const MultiplayerGUI& menu) {
        return {menu.IsModeEnabled(1), menu.IsModeEnabled(2), menu.IsModeEnabled(3),
                menu.IsModeEnabled(4)};
    }
    static BattleRoomReply Room() {
        BattleRoomReply room;
        room.battleId1 = 7;
        room.battleId2 = 8;
        room.id = platform::md5Hex("rival");
        room.name = "Rival";
        room.skin = 5;
        room.petSkin = 3;
        return room;
    }
};

TEST_F(OnlineMenuTest, OpeningLowersTheChosenBetToOneTheBalanceReaches) {
    struct Case {
        int crystals;
        int mode;
    };
    for (const Case c : {Case{50, 4}, Case{30, 3}, Case{12, 2}, Case{5, 1}}) {
        MultiplayerGUI::SetMode(Consts::BATTLE_TYPE_BIND_3);
        TheGame().SetTotalCrystals(c.crystals);
        MultiplayerGUI& menu = Open();
        EXPECT_EQ(MultiplayerGUI::GetMode(), c.mode) << c.crystals << " crystals";
        EXPECT_TRUE(menu.GetModeButton(c.mode)->IsSelected());
        // The marker stands beside the chosen button's middle.
        const auto& box = menu.GetModeButton(c.mode)->GetContainer();
        EXPECT_NEAR(menu.GetMarker()->y() + menu.GetMarker()->height() / 2,
                    box->y() + menu.GetModeButton(c.mode)->GetButton()->height() / 2, 1);
        menu.Back();
        m_host->Frame();
    }
}

TEST_F(OnlineMenuTest, ARunningFreeTryEndsAndThePreviewsShowTheEarlierChoice) {
    TheGame().SetSkin(2);
    FreeTry::StartTry(FreeTry::CHAR, 6);
    ASSERT_TRUE(FreeTry::IsInFreeTry());
    Open();
    EXPECT_FALSE(FreeTry::IsInFreeTry());
    EXPECT_EQ(TheGame().GetPlayerSkinOrPrevRandomSkin(), 2);
}

TEST_F(OnlineMenuTest, BetButtonsFollowTheBalanceEveryFrame) {
    struct Case {
        int crystals;
        std::array<bool, 4> enabled;
    };
    for (const Case c : {Case{10, {true, true, false, false}}, Case{9, {true, false, false, false}},
                         Case{50, {true, true, true, true}}}) {
        TheGame().SetTotalCrystals(c.crystals);
        MultiplayerGUI& menu = Open();
        EXPECT_EQ(Enabled(menu), c.enabled) << c.crystals << " crystals";
        // The labels are over their buttons from the first frame of the mode choice.
        EXPECT_NE(menu.GetModeButton(1)->GetText()->parent(), nullptr);
        menu.Back();
        m_host->Frame();
    }
}

TEST_F(OnlineMenuTest, ADisabledBetButtonTakesNoTouchAndGivesNoSound) {
    TheGame().SetTotalCrystals(0);
    MultiplayerGUI& menu = Open();
    m_sounds.clear();
    Press(*menu.GetModeButton(4)->GetButton());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(MultiplayerGUI::GetMode(), Consts::BATTLE_TYPE_RANKED);

    TheGame().SetTotalCrystals(30);
    menu.Back();
    m_host->Frame();
    MultiplayerGUI& again = Open();
    m_sounds.clear();
    Press(*again.GetModeButton(3)->GetButton());
    EXPECT_EQ(Sounds(), (Names{"buttonDown", "buttonUp"}));
    EXPECT_EQ(MultiplayerGUI::GetMode(), Consts::BATTLE_TYPE_BIND_2);
    EXPECT_TRUE(again.GetModeButton(3)->IsSelected());
    EXPECT_FALSE(again.GetModeButton(1)->IsSelected());
}

TEST_F(OnlineMenuTest, PlayLeadsBySignInAndConnection) {
    struct Case {
        const char* name;
        bool serviceUsable;
        bool signedIn;
        bool connected;
        int opened; // the screen Play opens, or 0
        MultiplayerGUI::SearchState state;
        Names sounds;
    };
    const Case cases[] = {
        {"not signed in",
         true,
         false,
         true,
         Game::MENU_LOGIN,
         MultiplayerGUI::SearchState::Idle,
         {"buttonDown"}},
        {"no server",
         true,
         true,
         false,
         Game::MENU_SERVER_IS_OFFLINE,
         MultiplayerGUI::SearchState::Idle,
         {"buttonDown"}},
        {"searching",
         true,
         true,
         true,
         0,
         MultiplayerGUI::SearchState::Waiting,
         {"buttonDown", "buttonUp"}},
        {"no service: counts as signed in",
         false,
         false,
         true,
         0,
         MultiplayerGUI::SearchState::Waiting,
         {"buttonDown", "buttonUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.signedIn) {
            m_services.games->signIn();
        } else {
            m_services.games->signOut();
        }
        m_host->Frame();
        Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API = !c.serviceUsable;
        if (c.connected) {
            ASSERT_TRUE(Connect());
        } else {
            Disconnect();
        }
        MultiplayerGUI& menu = Open();
        m_sounds.clear();
        Press(*menu.GetPlayButton());
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(menu.GetSearchState(), c.state);
        EXPECT_EQ(TheGame().GetMenuIds().back(), c.opened != 0 ? c.opened : Game::MENU_MULTIPLAYER);
        EXPECT_EQ(MultiplayerGUI::_IsInFindingGame(), c.opened == 0);
        if (c.opened == 0) {
            EXPECT_TRUE(menu.GetStopButton()->visible());
            EXPECT_FALSE(menu.GetPlayButton()->visible());
            EXPECT_TRUE(menu.GetSearchPanel()->visible());
            EXPECT_TRUE(menu.GetMarkerLocked()->visible());
            EXPECT_EQ(Enabled(menu), (std::array<bool, 4>{false, false, false, false}));
        }
        TheGame().GameMode_(Game::LOCAL_PLAY);
        m_host->Frame();
        Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API = false;
    }
}

TEST_F(OnlineMenuTest, TheSearchGoesOutInTheFifthFrameOf60MsWithItsEvent) {
    for (const int mode : {Consts::BATTLE_TYPE_RANKED, Consts::BATTLE_TYPE_BIND_2}) {
        TheGame().SetTotalCrystals(30);
        ASSERT_TRUE(Connect());
        MultiplayerGUI& menu = Open();
        menu.UpdateMode(mode);
        m_services.analytics->clear();
        const long before = Sent(PacketTypes::SEARCH_BATLLE);
        menu.Play();
        for (int frame = 1; frame <= 4; ++frame) {
            Frames(1, 60);
            EXPECT_EQ(menu.GetSearchState(), MultiplayerGUI::SearchState::Waiting) << frame;
            EXPECT_EQ(Sent(PacketTypes::SEARCH_BATLLE), before) << frame;
        }
        Frames(1, 60);
        EXPECT_EQ(menu.GetSearchState(), MultiplayerGUI::SearchState::Searching);
        EXPECT_EQ(Sent(PacketTypes::SEARCH_BATLLE), before + 1);
        const platform::RecordingAnalytics::Hit event{"multiplayer",
                                                      "mode-" + std::to_string(mode)};
        EXPECT_EQ(std::count(m_services.analytics->hits().begin(),
                             m_services.analytics->hits().end(), event),
                  1);
        ASSERT_TRUE(
            FramesUntil([&] { return AtServer(PacketTypes::SEARCH_BATLLE) == before + 1; }));
        ASSERT_NE(LastSearch(), nullptr);
        EXPECT_EQ(LastSearch()->mode, mode);
        EXPECT_EQ(LastSearch()->skin, TheGame().GetPlayerSkinOrPrevRandomSkin());
        EXPECT_EQ(LastSearch()->petSkin, TheGame().GetPetSkinOrPrevRandomSkin());
        menu.Stop();
        menu.Back();
        m_host->Frame();
    }
}

TEST_F(OnlineMenuTest, StopWithinTheDelaySendsNoSearchAndOneExit) {
    ASSERT_TRUE(Connect());
    MultiplayerGUI& menu = Open();
    const long searches = Sent(PacketTypes::SEARCH_BATLLE);
    const long exits = Sent(PacketTypes::EXIT_SEARCH_BATTLE);
    menu.Play();
    Frames(2, 60);
    m_sounds.clear();
    Press(*menu.GetStopButton());
    EXPECT_EQ(Sounds(), Names{"buttonDown"}) << "Stop has no release sound";
    Frames(30);
    EXPECT_EQ(Sent(PacketTypes::SEARCH_BATLLE), searches);
    EXPECT_EQ(Sent(PacketTypes::EXIT_SEARCH_BATTLE), exits + 1);
    EXPECT_EQ(menu.GetSearchState(), MultiplayerGUI::SearchState::Idle);
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());
    EXPECT_TRUE(menu.GetPlayButton()->visible());
    EXPECT_FALSE(menu.GetSearchPanel()->visible());
    EXPECT_TRUE(menu.GetMarker()->visible());
    EXPECT_TRUE(menu.IsModeEnabled(1));
}

TEST_F(OnlineMenuTest, BackDuringASearchEndsItAndALateRoomStartsNothing) {
    ASSERT_TRUE(Connect());
    MultiplayerGUI& menu = Open();
    const long exits = Sent(PacketTypes::EXIT_SEARCH_BATTLE);
    menu.Play();
    Frames(6, 60);
    IngameGUI* hud = TheGame().GetIngameGUI();
    menu.Back();
    EXPECT_EQ(Sent(PacketTypes::EXIT_SEARCH_BATTLE), exits + 1);
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());
    m_host->Frame();
    EXPECT_EQ(TheGame().GetMultiplayerGUI(), nullptr);
    EXPECT_EQ(TheGame().GetIngameGUI(), hud) << "the local round runs on";
    EXPECT_TRUE(hud->IsVisible());

    m_peer.Write(Room().encode().bytes());
    Frames(30);
    EXPECT_FALSE(MultiplayerGUI::IsInOnlineGame());
    EXPECT_EQ(TheGame().GetPlayMode(), Game::LOCAL_PLAY);
    EXPECT_EQ(Sent(PacketTypes::EXIT_SEARCH_BATTLE), exits + 1) << "one exit only";
}

TEST_F(OnlineMenuTest, ARoomWhileSearchingStartsTheBattleAndClosesTheMenuWithoutSaving) {
    ASSERT_TRUE(Connect());
    MultiplayerGUI& menu = Open();
    menu.Play();
    Frames(6, 60);
    const long saves = Sent(PacketTypes::SAVE_GAME);
    m_peer.Write(Room().encode().bytes());
    ASSERT_TRUE(RunUntil([] { return MultiplayerGUI::IsInOnlineGame(); }));
    EXPECT_EQ(TheGame().GetMultiplayerGUI(), nullptr);
    EXPECT_EQ(Sent(PacketTypes::SAVE_GAME), saves);
    EXPECT_FALSE(MultiplayerGUI::_IsInFindingGame());

    // After the battle the menu opens idle; Back ends online play and the arena look.
    MultiplayerGUI& after = Open();
    EXPECT_EQ(after.GetSearchState(), MultiplayerGUI::SearchState::Idle);
    after.Back();
    m_host->Frame();
    EXPECT_FALSE(MultiplayerGUI::IsInOnlineGame());
    EXPECT_FALSE(TheGame().GetCity()->IsArenaLook());
    EXPECT_TRUE(TheGame().GetNetPlayers().GetNetPlayers().empty());
    EXPECT_EQ(TheGame().GetCity()->GetBaner2(), nullptr);
    EXPECT_EQ(Sent(PacketTypes::SAVE_GAME), saves + 1) << "leaving saves and uploads";
}

TEST_F(OnlineMenuTest, ALostConnectionWhileSearchingReturnsTheMenuToIdle) {
    ASSERT_TRUE(Connect());
    MultiplayerGUI& menu = Open();
    menu.Play();
    Frames(6, 60);
    ASSERT_EQ(menu.GetSearchState(), MultiplayerGUI::SearchState::Searching);
    const long exits = AtServer(PacketTypes::EXIT_SEARCH_BATTLE);
    m_peer.CloseClient();
    ASSERT_TRUE(RunUntil([] { return !Net::IsConnected(); }));
    m_host->Frame();
    EXPECT_EQ(menu.GetSearchState(), MultiplayerGUI::SearchState::Idle);
    EXPECT_TRUE(menu.GetPlayButton()->visible());
    EXPECT_EQ(Queued(PacketTypes::EXIT_SEARCH_BATTLE), 0);
    EXPECT_EQ(AtServer(PacketTypes::EXIT_SEARCH_BATTLE), exits);
}

TEST_F(OnlineMenuTest, AChosenBetWhoseButtonIsDisabledStaysChosenAndIsSearched) {
    MultiplayerGUI::SetMode(Consts::BATTLE_TYPE_BIND_2);
    TheGame().SetTotalCrystals(30);
    ASSERT_TRUE(Connect());
    MultiplayerGUI& menu = Open();
    TheGame().SetTotalCrystals(5); // a banner part bought for 25
    m_host->Frame();
    EXPECT_EQ(Enabled(menu), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(MultiplayerGUI::GetMode(), Consts::BATTLE_TYPE_BIND_2);
    EXPECT_TRUE(menu.GetModeButton(3)->IsSelected());
    menu.Play();
    ASSERT_TRUE(FramesUntil([this] { return LastSearch() != nullptr; }));
    EXPECT_EQ(LastSearch()->mode, Consts::BATTLE_TYPE_BIND_2);
}

TEST_F(OnlineMenuTest, PreviewsFollowTheChoiceAndAChangedCharacterStartsANewRound) {
    TheGame().SelectPet(0);
    MultiplayerGUI& menu = Open();
    EXPECT_TRUE(menu.HasPlayerPreview());
    EXPECT_FALSE(menu.HasPetPreview()) << "the no-pet choice shows none";

    // A pet chosen while none was shown appears, and is no reason for a new round.
    TheGame().OpenPet(3);
    TheGame().SelectPet(3);
    menu.CreatePet();
    EXPECT_TRUE(menu.HasPetPreview());
    EXPECT_FALSE(menu.NeedsNewGameOnExit());

    TheGame().OpenChar(4);
    TheGame().SetSkin(4);
    menu.CreatePlayer();
    EXPECT_TRUE(menu.NeedsNewGameOnExit());
    IngameGUI* hud = TheGame().GetIngameGUI();
    menu.Back();
    m_host->Frame();
    EXPECT_NE(TheGame().GetIngameGUI(), hud) << "a new local round";
    EXPECT_EQ(TheGame().GetMultiplayerGUI(), nullptr);
}

TEST_F(OnlineMenuTest, ThePreviewsFadeOutsideTheModeChoice) {
    MultiplayerGUI& menu = Open();
    menu.UpdateGUIMode(MultiplayerGUI::NONE);
    EXPECT_FALSE(menu.GetModeGroup()->visible());
    EXPECT_FALSE(menu.GetCaption()->visible());
    Frames(16);
    EXPECT_FLOAT_EQ(menu.GetPreviewAlpha(), 0);
    menu.UpdateGUIMode(MultiplayerGUI::SElECT_MODE);
    Frames(8);
    EXPECT_GT(menu.GetPreviewAlpha(), 0.4f);
    EXPECT_LT(menu.GetPreviewAlpha(), 0.7f);
    Frames(8);
    EXPECT_FLOAT_EQ(menu.GetPreviewAlpha(), 1);
}

TEST_F(OnlineMenuTest, HighscoresHideTheModeChoiceUntilTheyClose) {
    MultiplayerGUI& menu = Open();
    menu.UpdateGUIMode(MultiplayerGUI::NONE);
    TheGame().CreateMenu(Game::MENU_HIGHSCORES);
    m_host->Frame();
    EXPECT_FALSE(menu.GetModeGroup()->visible());
    TheGame().GetHighscoresGUI()->Die();
    m_host->Frame();
    EXPECT_EQ(menu.GetGUIMode(), MultiplayerGUI::SElECT_MODE);
    EXPECT_TRUE(menu.GetModeGroup()->visible());
}

TEST_F(OnlineMenuTest, ThePlayersOnlineLabelReadsTheCountInTheLanguage) {
    MultiplayerGUI& menu = Open();
    EXPECT_EQ(menu.GetOnlineText()->text(), "");
    menu.UpdateOnline(0);
    EXPECT_EQ(menu.GetOnlineText()->text(), "ONLINE: 0");
    EXPECT_EQ(menu.GetCaption()->text(), "MULTIPLAYER MENU");
}

TEST_F(OnlineMenuTest, BackInTheEditorsReturnsToTheModeChoiceSavedAndSent) {
    ASSERT_TRUE(Connect());
    for (const int mode : {MultiplayerGUI::CHANGE_BANER, MultiplayerGUI::CHANGE_BANER_COLOR}) {
        MultiplayerGUI& menu = Open();
        menu.UpdateGUIMode(mode);
        const long saves = Sent(PacketTypes::SAVE_GAME);
        const long looks = Sent(PacketTypes::CHANGE_BANER);
        menu.Back();
        m_host->Frame();
        EXPECT_EQ(menu.GetGUIMode(), MultiplayerGUI::SElECT_MODE);
        EXPECT_EQ(TheGame().GetMultiplayerGUI(), &menu) << "the menu stays open";
        EXPECT_EQ(Sent(PacketTypes::SAVE_GAME), saves + 1);
        EXPECT_EQ(Sent(PacketTypes::CHANGE_BANER), looks + 1);
        menu.Back();
        m_host->Frame();
    }
}

} // namespace
