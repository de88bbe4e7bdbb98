// The settings screen inside the whole application: the sound and reminder switches, their
// pictures and what they store, the games-service button, and the screens it hides.

#include "SettingsAppField.h"

#include "gameplay/LocalSave.h"
#include "gui/IngameGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"
#include "sounds/SoundManager.h"

#include "platform/services/FakeGamesService.h"
#include "platform/storage/KeyValueObject.h"

namespace {

using SettingsGUITest = SettingsAppField;

// A button without an up picture gives an empty name, so a comparison fails with a readable
// message instead of following a null pointer.
std::string UpPicture(const SettingsGUIButtonPtr& tile) {
    return tile->GetButton()->upPicture() ? tile->GetButton()->upPicture()->name : "";
}

TEST_F(SettingsGUITest, MutingSoundsTheReleaseUnmutingIsSilentAndThePictureFollows) {
    SettingsGUI& settings = OpenSettings();
    ASSERT_FALSE(SoundManager::GetMutedSFX());
    EXPECT_EQ(UpPicture(settings.GetSoundTile()), "b_settingsMenu_sound_on0000");

    // Emptying the record first makes the counts below belong to this one tap.
    m_sounds.clear();
    TapOn(*settings.GetSoundTile()->GetButton());
    EXPECT_TRUE(SoundManager::GetMutedSFX());
    // The switch acts on the release, so the press sound has already been played when muting takes
    // effect.
    EXPECT_EQ(Played("buttonDown"), 1);
    EXPECT_EQ(Played("buttonUp"), 1) << "muting still plays the release sound";
    EXPECT_EQ(UpPicture(settings.GetSoundTile()), "b_settingsMenu_sound_off0000");

    m_sounds.clear();
    TapOn(*settings.GetSoundTile()->GetButton());
    EXPECT_FALSE(SoundManager::GetMutedSFX());
    // The press falls while sounds are still muted, and the release sound is not made up for after
    // unmuting.
    EXPECT_EQ(m_sounds.playedNames(), std::vector<std::string>{})
        << "unmuting: both sounds fell while muted";
    EXPECT_EQ(UpPicture(settings.GetSoundTile()), "b_settingsMenu_sound_on0000");

    TapOn(*settings.GetRemindersTile()->GetButton());
    EXPECT_FALSE(Game::Self()->GetShowAllPresentNotifications());
    EXPECT_EQ(UpPicture(settings.GetRemindersTile()), "b_settingsNotifications_off0000");
}

TEST_F(SettingsGUITest, EachSwitchIsSavedWithoutAnUploadAndSurvivesARestart) {
    SettingsGUI& settings = OpenSettings();
    Game& game = *Game::Self();
    const std::uint32_t version = game.GetSaveVersion();
    // Packets from the start and the finished round are dropped, so a save packet found later
    // could only come from the switches.
    Net::ClearSendBuffer();
    // Reads the flag from the local save in storage and not from the running game, so it shows
    // what was really stored.
    const auto stored = [this](const char* key) {
        return m_storage->open(LocalSave::SAVE_NAME)->getBool(key);
    };

    TapOn(*settings.GetSoundTile()->GetButton());
    EXPECT_EQ(stored("mutedSFX"), true);
    TapOn(*settings.GetRemindersTile()->GetButton());
    EXPECT_EQ(stored("m_showAllPresentNotifications"), false);
    EXPECT_EQ(game.GetSaveVersion(), version);
    for (const auto& packet : Net::GetSendBuffer().GetQueue()) {
        EXPECT_NE(packet.type, PacketTypes::SAVE_GAME) << "a switch uploads nothing";
    }

    // The application and the storage object are both replaced, so the values can come only from
    // the data folder. The settings and game references above end here, which is why Game::Self()
    // is asked again.
    Restart();
    EXPECT_TRUE(SoundManager::GetMutedSFX());
    EXPECT_FALSE(Game::Self()->GetShowAllPresentNotifications());
    SettingsGUI& again = OpenSettings();
    EXPECT_EQ(UpPicture(again.GetSoundTile()), "b_settingsMenu_sound_off0000");
    EXPECT_EQ(UpPicture(again.GetRemindersTile()), "b_settingsNotifications_off0000");
}

TEST_F(SettingsGUITest, SignInButtonAsksTheUsableServiceAndOnlySoundsWithAnUnusableOne) {
    struct Case {
        bool supported;
        bool signedInFirst;
        int signIns;
        int signOuts;
        const char* pictureAfterTap;
        const char* pictureAfterReply;
    };
    for (const Case c : {Case{true, false, 1, 0, "b_login0000", "b_logout0000"},
                         Case{true, true, 0, 1, "b_logout0000", "b_login0000"},
                         Case{false, false, 0, 0, "b_login0000", "b_login0000"}}) {
        SCOPED_TRACE(testing::Message() << c.supported << c.signedInFirst);
        m_app.reset();
        m_services = platform::FakeServices();
        m_services.games->setSupported(c.supported);
        Start();
        RunToField();
        if (c.signedInFirst) {
            Scaffold_Mobile::SignIn();
            m_host->Frames(2);
            ASSERT_TRUE(Scaffold_Mobile::Logined());
        }
        SettingsGUI& settings = OpenSettings();
        const platform::ButtonPtr& button = settings.GetSignInB();
        EXPECT_EQ(button->upPicture()->name,
                  c.signedInFirst ? std::string("b_logout0000") : std::string("b_login0000"));
        EXPECT_EQ(button->label().text(), c.signedInFirst ? "SIGN OUT" : "SIGN IN");
        m_sounds.clear();
        const int signInsBefore = m_services.games->signInRequests();
        const int signOutsBefore = m_services.games->signOutRequests();
        TapOn(*button);
        EXPECT_EQ(Played("buttonUp"), 1);
        EXPECT_EQ(m_services.games->signInRequests() - signInsBefore, c.signIns);
        EXPECT_EQ(m_services.games->signOutRequests() - signOutsBefore, c.signOuts);
        // The service answers between frames; the picture showed the state of the tap.
        EXPECT_EQ(button->upPicture()->name, c.pictureAfterTap);
        EXPECT_EQ(button->downPicture()->name, c.pictureAfterTap);
        m_host->Frames(3);
        EXPECT_EQ(button->upPicture()->name, c.pictureAfterTap) << "no listening meanwhile";
        // The next tap shows the new state (and asks the service again).
        TapOn(*button);
        EXPECT_EQ(button->upPicture()->name, c.pictureAfterReply);
        // The word says what the picture does.
        EXPECT_EQ(button->label().text(),
                  c.pictureAfterReply == std::string("b_logout0000") ? "SIGN OUT" : "SIGN IN");
        const platform::Rect box = button->bounds(nullptr);
        EXPECT_FLOAT_EQ(box.x + box.w / 2, 480);
        EXPECT_FLOAT_EQ(box.y + box.h, 540 - 20);
    }
}

TEST_F(SettingsGUITest, ScoresScreenAndHudAreHiddenWhileItIsOpenAndShownWhenItCloses) {
    SettingsGUI& settings = OpenSettings();
    Game& game = *Game::Self();
    EXPECT_FALSE(game.GetScoresGUI()->IsVisible());
    EXPECT_FALSE(game.GetIngameGUI()->IsVisible());
    // Tiles in their places: sound in the middle at a quarter of the stage, language and
    // credits beside it, reminders under it, each 20 apart.
    const platform::Rect sound = settings.GetSoundTile()->bounds(nullptr);
    EXPECT_FLOAT_EQ(sound.x + sound.w / 2, 480);
    // A quarter of the 540 high stage puts the top of the sound tile at 135.
    EXPECT_FLOAT_EQ(sound.y, 540 / 4.0f);
    EXPECT_FLOAT_EQ(settings.GetLanguageTile()->bounds(nullptr).right() + 20, sound.x);
    EXPECT_FLOAT_EQ(settings.GetCreditsTile()->bounds(nullptr).x, sound.right() + 20);
    const platform::Rect reminders = settings.GetRemindersTile()->bounds(nullptr);
    EXPECT_FLOAT_EQ(reminders.y, sound.bottom() + 20);
    EXPECT_LT(reminders.bottom(), settings.GetSignInB()->bounds(nullptr).y) << "no overlap";
    EXPECT_EQ(settings.GetSoundTile()->GetCaption()->text(), "SOUND");

    TapOn(*settings.GetBackB());
    // Going back removes only the settings screen; the scores screen under it was hidden, not
    // closed, and is shown again.
    EXPECT_EQ(game.GetMenuIds(), (std::vector<int>{Game::MENU_INGAME, Game::MENU_SCORES}));
    EXPECT_TRUE(game.GetScoresGUI()->IsVisible());
    EXPECT_TRUE(game.GetIngameGUI()->IsVisible());
}

TEST_F(SettingsGUITest, TilesStandClearOfTheSignInButtonOnEveryAspect) {
    struct Case {
        int width;
        int height;
        bool quarter; // whether the sound tile's top stays at a quarter of the stage
    };
    // The first two screens leave enough height for the tiles at a quarter of the stage. The 2:1
    // screen does not, so there the tiles move up to stay clear of the button.
    for (const Case c : {Case{960, 540, true}, Case{1024, 768, true}, Case{1080, 540, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        m_app.reset();
        Start(c.width, c.height);
        RunToField();
        SettingsGUI& settings = OpenSettings();
        // The stage height differs with the aspect, so it is read from the running application for
        // each case.
        const auto stageH = static_cast<float>(Scaffold_Mobile::GetStageHeight());
        const platform::Rect sound = settings.GetSoundTile()->bounds(nullptr);
        const platform::Rect reminders = settings.GetRemindersTile()->bounds(nullptr);
        const platform::Rect signIn = settings.GetSignInB()->bounds(nullptr);
        EXPECT_FLOAT_EQ(signIn.bottom(), stageH - 20);
        // The 0.01 allows for float rounding when the tiles have been moved up to exactly the
        // clearance.
        EXPECT_LE(reminders.bottom() + SettingsGUI::CLEARANCE, signIn.y + 0.01f);
        EXPECT_FLOAT_EQ(reminders.y, sound.bottom() + 20);
        if (c.quarter) {
            EXPECT_FLOAT_EQ(sound.y, stageH / 4);
        } else {
            // The column has moved up, but its top must still be on the stage.
            EXPECT_LT(sound.y, stageH / 4);
            EXPECT_GT(sound.y, 0);
        }
    }
}

} // namespace
