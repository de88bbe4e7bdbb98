// The present screen on the whole application: the box that opens once and pays at its
// "opened" mark, Back and Play, the reminder it schedules and the question screen; and boxes
// whose skeleton lacks the mark, the opening or itself still pay exactly once.

#include "PresentTestField.h"

#include "TextLocalized/DataBase.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/LocalSave.h"
#include "gameplay/Particle.h"
#include "gui/IngameGUI.h"
#include "gui/PresentNotificationGUI.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"

#include "platform/display/Font.h"
#include "platform/render/TtfFontLibrary.h"
#include "platform/services/DueTime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using Kind = BaseEvent::Kind;
using Hit = platform::RecordingAnalytics::Hit;

// The fixture adds readers over what the run leaves behind: the scores screen's strips, the
// recorded analytics hits, the objects on the field and the played sounds. They change nothing, so
// a test can call them at any point between taps and frames.
class PresentScreen : public PresentTestField {
protected:
    /// The kinds of the scores screen's strips, in order.
    static std::vector<Kind> Kinds(const ScoresGUI& scores) {
        std::vector<Kind> kinds;
        for (const BaseEventPtr& strip : scores.GetEvents()) {
            kinds.push_back(strip->GetKind());
        }
        return kinds;
    }
    std::vector<Hit> PushHits() const {
        std::vector<Hit> hits;
        // `rfind("Return", 0)` can match only at position 0, so it is a prefix test. Hits whose
        // action begins with "Return" are left out, and the tests can compare the rest, in order,
        // with an exact list.
        for (const Hit& hit : m_services.analytics->hits()) {
            if (hit.category == "push-notification" && hit.action.rfind("Return", 0) != 0) {
                hits.push_back(hit);
            }
        }
        return hits;
    }
    /// The live particles whose clip's first picture begins with `prefix`.
    static int ParticlesNamed(const std::string& prefix) {
        int count = 0;
        for (const auto& object : Game::Self()->GetObjects()) {
            const auto* particle = dynamic_cast<const Particle*>(object.get());
            // The part is checked for null before its picture is read. The name test is a prefix
            // match, so "particle_present" counts both "particle_present1" and
            // "particle_present2".
            if (particle != nullptr && particle->GetPart() != nullptr &&
                particle->GetPart()->picture()->name.rfind(prefix, 0) == 0) {
                ++count;
            }
        }
        return count;
    }
    int Played(const std::string& name) const {
        const auto names = m_sounds.playedNames();
        // Counts over every sound recorded so far, not since the last call. A test that repeats an
        // action has to subtract an earlier reading.
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(PresentScreen, TheFirstPresentPaysOnceAtOpenedStampsTheTimerAndSendsTheSave) {
    Game& game = StartGame();
    // The balance before the screen opens. Payments are measured as a difference from it, so the
    // starting amount doesn't matter.
    const int crystals = game.GetTotalCrystals();
    PresentGUI& screen = OpenPresentScreen();
    ScoresGUI& scores = *game.GetScoresGUI();
    EXPECT_FALSE(scores.IsVisible());
    EXPECT_EQ(screen.GetState(), PresentGUI::State::Idle);
    EXPECT_EQ(screen.GetPresent()->animation().currentAnimationName(), "idle");
    EXPECT_FALSE(screen.GetPlayB()->visible());
    EXPECT_FALSE(screen.GetAmountText()->visible());
    EXPECT_EQ(screen.GetNextPresentText()->text(), "");
    // Empties the queue so that the SAVE_GAME packet looked for further down must have been queued
    // by the opening and not by the start of the game.
    Net::ClearSendBuffer();

    // A touch anywhere opens the box; the controls go, and a second touch changes nothing.
    TapOn(*screen.GetTouchQuad());
    EXPECT_EQ(screen.GetState(), PresentGUI::State::Opening);
    EXPECT_EQ(screen.GetPresent()->animation().currentAnimationName(), "open");
    EXPECT_EQ(Played("present_open"), 1);
    for (const auto& gone : {platform::DisplayObjectPtr(screen.GetBackB()),
                             platform::DisplayObjectPtr(screen.GetTouchQuad()),
                             platform::DisplayObjectPtr(screen.GetPresentB())}) {
        EXPECT_FALSE(gone->visible());
    }
    // This touch goes to a stage position, because the controls a tap could aim at have just been
    // hidden. The sound count staying at 1 shows that the opening did not start again.
    Touch(platform::TouchPhase::Began, 480, 300);
    Touch(platform::TouchPhase::Ended, 480, 300);
    EXPECT_EQ(Played("present_open"), 1);
    EXPECT_EQ(game.GetTotalCrystals(), crystals) << "nothing before the mark";

    // The HUD's counter pops towards twice its size as the present pays.
    double peak = 0;
    // The condition also samples the counter's scale each time it is evaluated, before it tests
    // the state. The pop may still be growing when the state becomes Opened, so one more sample is
    // taken 20 frames later.
    ASSERT_TRUE(RunUntil([&] {
        peak =
            std::max(peak, static_cast<double>(game.GetIngameGUI()->GetCrystalsText()->scaleX()));
        return screen.GetState() == PresentGUI::State::Opened;
    }));
    const int paid = game.GetTotalCrystals() - crystals;
    // Both amounts are accepted, and the checks after this compare with whatever was paid, not
    // with a fixed number.
    EXPECT_TRUE(paid == 100 || paid == 110) << paid;
    EXPECT_EQ(screen.GetAmount(), paid);
    // Counted before any further frame runs. Particles leave the field when their life ends, so a
    // later count could fall short of 40 and 20.
    EXPECT_EQ(ParticlesNamed("particle_present"), 40) << "confetti";
    EXPECT_EQ(ParticlesNamed("particle_crystal"), 20) << "sparkles";
    EXPECT_EQ(screen.GetAmountText()->text(), std::to_string(paid));
    m_host->Frames(20);
    IngameGUI& hud = *game.GetIngameGUI();
    peak = std::max(peak, static_cast<double>(hud.GetCrystalsText()->scaleX()));
    EXPECT_GT(peak, 1.9) << "the pop reaches for scale 2";
    EXPECT_LE(peak, 2.0);

    // The stamp equals kT0 exactly although many frames have run: the wall clock here moves when a
    // test sets it, not with the frames.
    EXPECT_EQ(PresentEvent::GetShownLastTime(), kT0);
    EXPECT_TRUE(game.GetFirstPrizeTaken());
    const auto& queue = Net::GetSendBuffer().GetQueue();
    EXPECT_TRUE(std::any_of(queue.begin(), queue.end(),
                            [](const auto& p) { return p.type == PacketTypes::SAVE_GAME; }));
    // The save is opened again from storage, so this checks what was written and not what the game
    // holds in memory. The fallbacks -1 and false differ from the expected values, so a missing
    // key fails the test.
    auto save = m_storage->open(LocalSave::SAVE_NAME);
    EXPECT_EQ(save->getReal("presentLastTime").value_or(-1), kT0);
    EXPECT_EQ(save->getBool("m_firstPrizeTaken").value_or(false), true);

    // The full delay of the new step, with the amount, the band, the icon and Play.
    EXPECT_EQ(screen.GetNextPresentText()->text(), "GIFT IN 5 MINUTES");
    EXPECT_TRUE(screen.GetPlayB()->visible());
    EXPECT_TRUE(screen.GetTextBg()->visible());
    EXPECT_TRUE(screen.GetAmountText()->visible());
    ASSERT_TRUE(screen.GetCrystalIcon()->visible());
    const platform::Rect icon = screen.GetCrystalIcon()->bounds(nullptr);
    const platform::Rect amount = screen.GetAmountText()->bounds(nullptr);
    // The icon is compared with the middle of the text's box, not its left edge. With a box at x
    // 300 and 200 wide, the middle is 400 and the icon must end left of 360.
    EXPECT_LT(icon.x + icon.w, amount.x + amount.w / 2 - 40) << "left of the digits";
    EXPECT_NEAR(icon.y + icon.h / 2, amount.y + amount.h / 2, 1);

    // Later touches pay nothing more.
    Touch(platform::TouchPhase::Began, 480, 300);
    Touch(platform::TouchPhase::Ended, 480, 300);
    // Two seconds of frames give a late second payment time to show up in the balance.
    m_host->Frames(120);
    EXPECT_EQ(game.GetTotalCrystals() - crystals, paid);
}

TEST_F(PresentScreen, BackFromIdleKeepsThePresentItsStripAndTheStep) {
    Game& game = StartGame();
    const int crystals = game.GetTotalCrystals();
    PresentGUI& screen = OpenPresentScreen();
    // The step is already 1 while the box is still closed. Finding it at 1 again after the second
    // visit shows that reopening the same present does not advance the delay.
    EXPECT_EQ(PresentEvent::GetDelayLvl(), 1);
    TapOn(*screen.GetBackB());
    m_host->Frame();
    EXPECT_EQ(game.GetPresentGUI(), nullptr);
    ScoresGUI& scores = *game.GetScoresGUI();
    EXPECT_TRUE(scores.IsVisible());
    const PresentEvent* strip = PresentStrip(scores);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->GetButton(), nullptr);
    EXPECT_EQ(game.GetTotalCrystals(), crystals);

    TapOn(*strip->GetButton());
    ASSERT_NE(game.GetPresentGUI(), nullptr) << "the same present again";
    EXPECT_EQ(PresentEvent::GetDelayLvl(), 1);
    EXPECT_EQ(game.GetPresentGUI()->GetState(), PresentGUI::State::Idle);
}

TEST_F(PresentScreen, PlayTakesTheStripPutsTheLotteryLastAndPostsTheReminderWithTheSettingOn) {
    Game& game = StartGame();
    // The lottery is offered first so that its move can be seen: Lottery, Present, Rating must
    // become Rating, Lottery once the present's strip is gone.
    m_strips.m_offered = {Kind::Lottery, Kind::Present, Kind::Rating};
    PresentGUI& screen = OpenPresentScreen();
    TapOn(*screen.GetTouchQuad());
    ASSERT_TRUE(RunUntilOpened(screen));
    const double openedAt = m_host->wallMilliseconds();
    // The shift separates the two moments the reminder could count from. Counted from Play, the
    // due time would be 2.5 s later than the one expected below.
    m_host->SetWallClock(openedAt + 2500); // Play 2.5 s later
    m_host->Frame();
    const std::size_t sounds = m_sounds.played().size();
    // The list already holds a post at this point, so the test looks for exactly one more and
    // reads the last entry.
    const std::size_t posted = m_services.push->posted().size(); // the return reminder
    TapOn(*screen.GetPlayB());
    EXPECT_EQ(m_sounds.played().size(), sounds) << "Play is silent";
    m_host->Frame();

    EXPECT_EQ(game.GetPresentGUI(), nullptr);
    ScoresGUI& scores = *game.GetScoresGUI();
    EXPECT_TRUE(scores.IsVisible());
    EXPECT_EQ(Kinds(scores), (std::vector<Kind>{Kind::Rating, Kind::Lottery}));
    ASSERT_EQ(m_services.push->posted().size(), posted + 1);
    const platform::PushRequest request = ParsedPush(m_services.push->posted().back());
    EXPECT_EQ(request.appId, Scaffold_Mobile::ONESIGNAL_APP_ID);
    EXPECT_EQ(request.contents.size(), 3u);
    EXPECT_EQ(request.contents.at("en"), "Your present is ready!");
    EXPECT_EQ(request.contents.at("ru"),
              DataBase::getLocalizedText("get_your_present", TextManager::RU));
    EXPECT_EQ(request.contents.at("ua"),
              DataBase::getLocalizedText("get_your_present", TextManager::UA));
    // Guards the two comparisons above: if the Russian lookup fell back to the English text, they
    // could still agree with each other.
    EXPECT_NE(request.contents.at("ru"), request.contents.at("en"));
    EXPECT_EQ(request.playerIds, std::vector<std::string>{"fake-push-token"});
    // 300 s after the opening: 297.5 s after Play.
    EXPECT_EQ(request.sendAfter, platform::formatDueTime(openedAt + 300000, 0));
    // The literal pins the result independently of `formatDueTime`, which the line above uses for
    // its own expected value. The opening was at 02:40:00, and 300 s later is 02:45:00.
    EXPECT_EQ(request.sendAfter, "Fri Jul 14 02:45:00 GMT+0000 2017");
    EXPECT_EQ(PushHits(), (std::vector<Hit>{{"push-notification", "present-delay-1"},
                                            {"push-notification", "Present"}}));
}

TEST_F(PresentScreen, WithTheSettingOffPlayPostsNothingAndSendsNoAnalytics) {
    Game& game = StartGame();
    game.SetShowAllPresentNotifications(false);
    PresentGUI& screen = OpenPresentScreen();
    TapOn(*screen.GetTouchQuad());
    ASSERT_TRUE(RunUntilOpened(screen));
    const std::size_t posted = m_services.push->posted().size();
    TapOn(*screen.GetPlayB());
    m_host->Frame();
    EXPECT_EQ(game.GetPresentGUI(), nullptr);
    EXPECT_EQ(m_services.push->posted().size(), posted);
    EXPECT_TRUE(PushHits().empty());
}

TEST_F(PresentScreen, AReminderIsNeverDueBeforeNowAndARefusedPostIsIgnored) {
    StartGame();
    // Set before the reminder is made so that its post is the one refused. The fake still records
    // a refused post, which is why its due time can be read below.
    m_services.push->setPostsFail(true);
    PresentEvent::SetDelayLvl(3);
    // With the last showing at time 0, the end of the delay lies far in the past. The due time is
    // then the present moment, 02:40:00, and not that old one.
    PresentEvent::SetShownLastTime(0); // ready long ago
    PresentGUI::addPresentNotification();
    ASSERT_FALSE(m_services.push->posted().empty());
    EXPECT_EQ(ParsedPush(m_services.push->posted().back()).sendAfter,
              "Fri Jul 14 02:40:00 GMT+0000 2017");
    // Both hits are recorded even though the post is refused, the step's own hit first.
    EXPECT_EQ(PushHits(), (std::vector<Hit>{{"push-notification", "present-delay-3"},
                                            {"push-notification", "Present"}}));
    // The refusal reaches the debug log through the frames, so they must run before the log is
    // read.
    m_host->Frames(2);
    EXPECT_TRUE(m_app->GetDebugLog().Contains("push notification post failed"));
    EXPECT_NE(Game::Self(), nullptr);
}

TEST_F(PresentScreen, TheQuestionScreenRemindsOrNot) {
    // Real fonts are needed because the test counts the white pixels of the drawn text. The
    // library is shared by the whole process, so it is set before the game starts and put back to
    // null at the end.
    platform::setFontLibrary(
        std::make_shared<platform::TtfFontLibrary>(std::string(FLETCHWYN_APP_DIR) + "/fonts"));
    Game& game = StartGame();
    ScoresGUI& scores = EndRound();
    PresentEvent::SetDelayLvl(2);
    // Fifty seconds of the wait have passed, so the countdown on the question screen reads 14
    // minutes.
    PresentEvent::SetShownLastTime(kT0 - 50000);

    struct Case {
        bool remind;
        bool settingAfter;
        std::size_t posts;
        int releaseSounds;
    };
    for (const Case c : {Case{false, false, 0, 0}, Case{true, true, 1, 1}}) {
        game.SetShowAllPresentNotifications(false);
        // Both passes begin with false in memory and in the save. In the second pass a stored true
        // can therefore come only from the answer that reminds.
        game.SaveGame(false);
        const std::size_t posted = m_services.push->posted().size();
        const int released = Played("buttonUp");
        auto* question =
            dynamic_cast<PresentNotificationGUI*>(game.CreateMenu(Game::MENU_PRESENT_NOTIFICATION));
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(game.IsPresentNotificationShown());
        EXPECT_FALSE(scores.IsVisible());
        EXPECT_EQ(question->GetCountdown()->text(), "GIFT IN 14 MINUTES");
        EXPECT_EQ(question->GetQuestion()->text(), TextManager::getText("present_notification"));
        m_host->Frame();
        // The tinted panel in the middle with white texts on it, over the veiled stage.
        const platform::Bitmap shot = m_host->renderPicture();
        ASSERT_FALSE(shot.empty());
        // Picks one colour byte from a pixel with red in the top byte: 0 is red, 1 green, 2 blue.
        // For 0x3366CCFF, red is shifted by 24 and gives 51, while blue is shifted by 8 and gives
        // 204. The shift binds tighter than the mask.
        const auto channel = [&shot](int x, int y, int rgb) {
            return static_cast<int>(shot.pixel(x, y) >> (24 - 8 * rgb) & 0xFF);
        };
        EXPECT_GT(channel(290, 400, 2), channel(290, 400, 0) + 60) << "the panel is blue";
        int white = 0;
        for (int y = 180; y < 270; ++y) {
            for (int x = 290; x < 670; ++x) {
                // Red and blue must both be high, which leaves out the blue panel. The area is 380
                // by 90, or 34200 pixels, so the 3000 asked for below is about 9 percent of it.
                white += channel(x, y, 0) > 230 && channel(x, y, 2) > 230 ? 1 : 0;
            }
        }
        EXPECT_GT(white, 3000) << "the question reads on it";
        TapOn(c.remind ? *question->GetRemindB() : *question->GetDoNotRemindB());
        m_host->Frame();
        EXPECT_EQ(game.GetMenu(Game::MENU_PRESENT_NOTIFICATION), nullptr);
        EXPECT_TRUE(scores.IsVisible());
        EXPECT_EQ(game.GetShowAllPresentNotifications(), c.settingAfter);
        EXPECT_EQ(m_services.push->posted().size() - posted, c.posts);
        EXPECT_EQ(Played("buttonUp") - released, c.releaseSounds);
        // Compared as an optional, so a missing key does not pass for false: the setting has to be
        // stored in both passes.
        EXPECT_EQ(m_storage->open(LocalSave::SAVE_NAME)->getBool("m_showAllPresentNotifications"),
                  std::optional<bool>(c.settingAfter))
            << "saved only by the answer that reminds";
    }
    platform::setFontLibrary(nullptr);
}

/// A copy of the application folder whose present box skeleton is changed by `edit`.
class BrokenBox : public PresentScreen {
protected:
    // Must run before the game starts, since the skeletons are read while it loads. It works on a
    // new copy of the application folder and leaves the pack's other skeletons as they were.
    void EditBox(const std::function<void(nlohmann::json& skeleton)>& edit) {
        const auto path = CopyAppFolder() / "skeletons" / "PresentAnim.json";
        // The input stream is a temporary that closes at the end of this statement, so the same
        // path can be opened again for writing below.
        nlohmann::json pack = nlohmann::json::parse(std::ifstream(path));
        for (nlohmann::json& skeleton : pack["skeletons"]) {
            if (skeleton["name"] == "present_anim") {
                edit(skeleton);
            }
        }
        std::ofstream(path) << pack.dump();
    }
};

TEST_F(BrokenBox, ABoxWithoutItsMarkItsOpeningOrItselfPaysExactlyOnce) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        // Whether the touch itself pays. Without the mark, the "open" animation still plays, so
        // the payment comes later; without the animation or the box there is nothing to wait for,
        // and the screen is Opened as soon as the tap returns.
        bool paysOnTouch;
    };
    const Case cases[] = {
        {"no \"opened\" mark",
         [](nlohmann::json& s) {
             for (auto& animation : s["animations"]) {
                 animation["events"] = nlohmann::json::array();
             }
         },
         false},
        {"no \"open\" animation",
         [](nlohmann::json& s) {
             for (auto& animation : s["animations"]) {
                 if (animation["name"] == "open") {
                     // Renaming keeps the pack well formed, so it still loads and only the lookup
                     // by name finds nothing. The last case does the same to the whole skeleton.
                     animation["name"] = "opening";
                 }
             }
         },
         true},
        {"no present_anim", [](nlohmann::json& s) { s["name"] = "present_gone"; }, true},
    };
    for (const Case& c : cases) {
        // Each case on a fresh install and a fresh copy of the application folder.
        m_app.reset();
        std::filesystem::remove_all(m_folder / "app");
        std::filesystem::remove_all(m_folder / "data");
        std::filesystem::create_directories(m_folder / "data");
        // A new storage object on the folder just recreated. The earlier case's save is gone, so
        // its present time and step cannot carry over.
        m_storage = std::make_unique<platform::Storage>(m_folder / "data");
        EditBox(c.edit);
        Game& game = StartGame();
        const int crystals = game.GetTotalCrystals();
        PresentGUI& screen = OpenPresentScreen();
        TapOn(*screen.GetPresentB());
        // Checked before any frame runs, which is what tells a payment on touch from one that
        // comes with the animation.
        EXPECT_EQ(screen.GetState() == PresentGUI::State::Opened, c.paysOnTouch) << c.what;
        ASSERT_TRUE(RunUntilOpened(screen)) << c.what;
        m_host->Frames(120);
        const int paid = game.GetTotalCrystals() - crystals;
        // A second payment would bring the difference to at least 200, so this range also proves
        // that the present paid once.
        EXPECT_TRUE(paid == 100 || paid == 110) << c.what << ": " << paid;
        EXPECT_TRUE(screen.GetPlayB()->visible()) << c.what;
        TapOn(*screen.GetPlayB());
        EXPECT_EQ(game.GetPresentGUI(), nullptr) << c.what;
    }
}

} // namespace
