// Every screen and overlay of the game on three stage shapes, in English and Russian: the
// state dump's layout check (cut texts, overlapping buttons and texts, buttons off the stage)
// is empty for each. The pictures go into one contact sheet per window size in the build
// folder (screens_<W>x<H>.png, English above Russian, screens in the order of `Screens`), and
// each picture beside it (screens_<W>x<H>/<lang>-<screen>.png) for a closer look.

#include "PresentTestField.h"

#include "TextLocalized/TextManager.h"
#include "dump/GameStateDump.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/GameCamera.h"
#include "gameplay/RecordInfo.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildingGUI.h"
#include "gui/Events/FreeTry.h"
#include "gui/IngameGUI.h"
#include "gui/LotteryGUI.h"
#include "gui/SelectCharacterGUI.h"

#include "platform/render/BitmapIo.h"
#include "platform/render/TtfFontLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = BaseEvent::Kind;

struct Shot {
    std::string name;
    platform::Bitmap picture;
};

// The picture at half size (each pixel the mean of four), enough to judge a layout by.
platform::Bitmap HalfSize(const platform::Bitmap& full) {
    platform::Bitmap half;
    half.width = full.width / 2;
    half.height = full.height / 2;
    half.rgba.resize(static_cast<std::size_t>(half.width * half.height) * 4);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        sum += full.rgba[((static_cast<std::size_t>(2 * y + dy) * full.width) +
                                          static_cast<std::size_t>(2 * x + dx)) *
                                             4 +
                                         static_cast<std::size_t>(c)];
                    }
                }
                half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

// The shots at half size, `columns` a row, on a dark ground with a gap between them.
platform::Bitmap ContactSheet(const std::vector<Shot>& shots, int columns) {
    constexpr int kGap = 8;
    if (shots.empty()) {
        return {};
    }
    const int w = shots.front().picture.width / 2;
    const int h = shots.front().picture.height / 2;
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    platform::Bitmap sheet;
    sheet.width = columns * (w + kGap) + kGap;
    sheet.height = rows * (h + kGap) + kGap;
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height) * 4, 40);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const platform::Bitmap half = HalfSize(shots[i].picture);
        const int left = kGap + static_cast<int>(i % columns) * (w + kGap);
        const int top = kGap + static_cast<int>(i / columns) * (h + kGap);
        for (int y = 0; y < std::min(h, half.height); ++y) {
            std::copy_n(&half.rgba[static_cast<std::size_t>(y * half.width) * 4],
                        static_cast<std::size_t>(std::min(w, half.width)) * 4,
                        &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left) * 4]);
        }
    }
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = 255;
    }
    return sheet;
}

/// The game's own strips, offered when the test says so; the free-try strip is drawn until
/// its offer comes (its candidates are drawn with the offer), as many quiet minutes later.
class OfferedStrips : public ChosenStrips {
public:
    bool IsPossible(Kind kind) override {
        if (kind != Kind::FreeTry || m_offered.count(kind) == 0) {
            return ChosenStrips::IsPossible(kind);
        }
        for (int i = 0; i < 1000; ++i) {
            Scaffold_Mobile::SetWallTime(FreeTry::GetShownLastTime() + 3600 * 1000);
            if (StripKinds::Game().IsPossible(kind)) {
                return true;
            }
        }
        return false;
    }
};

class ScreensLayoutTest : public PresentTestField {
protected:
    // The program's own fonts: the layout is measured, and the pictures drawn, with them.
    void SetUp() override {
        PresentTestField::SetUp();
        ScoresGUI::SetStripKinds(&m_offers);
        platform::setFontLibrary(
            std::make_shared<platform::TtfFontLibrary>(std::string(FLETCHWYN_APP_DIR) + "/fonts"));
    }
    void TearDown() override {
        PresentTestField::TearDown();
        platform::setFontLibrary(nullptr);
    }

    Game& game() { return *Game::Self(); }

    /// The state dump's layout check of what is shown now.
    static nlohmann::json Layout() {
        return nlohmann::json::parse(GameStateDump::ToJson(Game::Self()))["layout"];
    }

    /// A tap on the button the state dump names.
    void TapNamed(const std::string& name) {
        const auto buttons = nlohmann::json::parse(GameStateDump::ToJson(Game::Self()))["buttons"];
        ASSERT_TRUE(buttons.contains(name)) << name << " is not shown: " << buttons.dump();
        const float x = buttons[name]["x"];
        const float y = buttons[name]["y"];
        Touch(platform::TouchPhase::Began, x, y);
        Touch(platform::TouchPhase::Ended, x, y);
    }

    /// A new round on the field, its HUD only, with the strips the next scores screen offers.
    void NewRound(std::set<Kind> strips = {}) {
        m_offers.m_offered = std::move(strips);
        game().GameMode_(Game::LOCAL_PLAY);
        // The stadium as the first start made it: a screen before may have filled it.
        SeatGrid& grid = *game().GetSeatGrid();
        grid.DestroySeats_();
        game().GetCity()->SetLvl(1);
        grid.SetLevel(1);
        grid.CreateFromData(m_firstStadium);
        game().GameMode_(Game::LOCAL_PLAY);
        game().SetTotalCoins(3000);
        game().SetTotalCrystals(50);
        // A best of 6: the free try may be offered, a round of 0 is no great score.
        game().SetTopScore(6);
        m_host->Frames(30);
    }
    /// A round's end and the scores screen at rest, its strips arrived.
    void ScoresAtRest(std::set<Kind> strips) {
        NewRound(std::move(strips));
        // The first aim of the round hides the HUD's buttons; a miss ends it.
        game().GetIngameGUI()->HideHand();
        game().End();
        ASSERT_TRUE(RunUntil([this] {
            const ScoresGUI* scores = game().GetScoresGUI();
            return scores != nullptr && scores->IsShown();
        }));
        m_host->Frames(180);
    }

    /// Places a new seat of kind 1 on the free cell of the top row nearest that side.
    void NewSeatInTopCorner(bool right) {
        BuildingGUI* screen = game().GetBuildingGUI();
        ASSERT_NE(screen, nullptr);
        auto seat = BaseSeat::CreateSeat(1, 0, 0);
        ASSERT_TRUE(game().GetSeatGrid()->CanCreateSeat(*seat));
        const auto& spots = game().GetSeatGrid()->GetCanBePlacedHere();
        const auto corner = std::min_element(spots.begin(), spots.end(),
                                             [right](platform::Point a, platform::Point b) {
                                                 if (a.y != b.y) {
                                                     return a.y < b.y;
                                                 }
                                                 return right ? a.x > b.x : a.x < b.x;
                                             });
        ASSERT_NE(corner, spots.end());
        // The spots are cells; the screen takes the field's pixels.
        const platform::Point origin = game().GetSeatGrid()->GetPos();
        const auto cell = static_cast<float>(BaseSeat::CELL_SIZE);
        screen->SetInPlaceNewMode();
        screen->PlaceNewSeat(std::move(seat),
                             {origin.x + cell * corner->x, origin.y + cell * corner->y});
    }
    /// A round on the level-5 stadium, every cell taken when `full`, with coins for everything.
    void RoundAtLevel5(bool full) {
        NewRound();
        game().IncTotalCoins(1000000);
        game().GetCity()->SetLvl(5);
        game().GetSeatGrid()->SetLevel(5);
        SeatGrid& grid = *game().GetSeatGrid();
        while (full && grid.GetSeats().size() < static_cast<std::size_t>(SeatGrid::MAX_SEATS)) {
            auto probe = BaseSeat::CreateSeat(1, 0, 0);
            if (!grid.CanCreateSeat(*probe)) {
                break;
            }
            const auto spot = grid.GetRandomWorldPosFromCanCreatSeatVec();
            grid.AddSeat(BaseSeat::CreateSeat(1, spot->x, spot->y));
        }
        grid.RecalcHolders();
        m_host->Frames(30);
    }
    /// The building screen on the level-5 stadium.
    void BuildingAtLevel5(bool full) {
        RoundAtLevel5(full);
        game().BuildingMode();
        m_host->Frames(30);
    }
    /// The placed seat of the top row nearest the right side taken: the sell row shows.
    void TakeTopRightSeat() {
        BuildingGUI* screen = game().GetBuildingGUI();
        ASSERT_NE(screen, nullptr);
        const auto& seats = game().GetSeatGrid()->GetSeats();
        ASSERT_FALSE(seats.empty());
        const auto corner =
            std::min_element(seats.begin(), seats.end(), [](const auto& a, const auto& b) {
                if (a->GetPos().y != b->GetPos().y) {
                    return a->GetPos().y < b->GetPos().y;
                }
                return a->GetPos().x > b->GetPos().x;
            });
        ASSERT_TRUE(screen->SetInUpdateMode(corner->get()));
    }

    /// Whether a record marker hangs shown on the field's action layer.
    static bool FieldShowsRecordPlate() {
        const auto& layer = GameCamera::Sprite4();
        return layer &&
               std::any_of(layer->children().begin(), layer->children().end(),
                           [](const auto& child) {
                               return dynamic_cast<const RecordInfo*>(child.get()) != nullptr &&
                                      child->visible();
                           });
    }

    StadiumSeatList m_firstStadium;
    OfferedStrips m_offers;

    struct Screen {
        std::string name;
        std::function<void()> open;
    };
    /// Every screen and overlay, each opened from a new round as a player would meet it.
    std::vector<Screen> Screens() {
        auto over = [this](int menu) {
            return [this, menu] {
                NewRound();
                game().CreateMenu(menu);
            };
        };
        auto overScores = [this](int menu) {
            return [this, menu] {
                ScoresAtRest({});
                game().CreateMenu(menu);
            };
        };
        return {
            {"round", [this] { NewRound(); }},
            {"scores-offers",
             [this] {
                 ScoresAtRest({Kind::Video, Kind::Lottery, Kind::Rating});
             }},
            {"scores-present",
             [this] {
                 ScoresAtRest({Kind::Present, Kind::Lottery});
             }},
            {"scores-freetry", [this] { ScoresAtRest({Kind::FreeTry}); }},
            {"great-score",
             [this] {
                 NewRound();
                 game().GetIngameGUI()->HideHand();
                 game().SetTopScore(12);
                 for (int i = 0; i < 11; ++i) {
                     game().IncScore();
                 }
                 game().End();
             }},
            {"select-characters", over(Game::MENU_SKINS)},
            {"select-pets",
             [this] {
                 NewRound();
                 game().CreateMenu(Game::MENU_SKINS, SelectCharacterGUI::PET);
             }},
            {"lottery-idle", overScores(Game::MENU_LOTTERY)},
            {"lottery-result",
             [this] {
                 ScoresAtRest({});
                 game().IncCrystals(1000);
                 game().CreateMenu(Game::MENU_LOTTERY);
                 m_host->Frames(60);
                 TapNamed("lottery.draw");
                 RunUntil([this] {
                     const LotteryGUI* lottery = game().GetLoteryGUI();
                     return lottery == nullptr || lottery->GetState() == LotteryGUI::State::Result;
                 });
             }},
            {"present-idle", overScores(Game::MENU_PRESENT)},
            {"present-opened",
             [this] {
                 ScoresAtRest({});
                 game().CreateMenu(Game::MENU_PRESENT);
                 m_host->Frames(60);
                 TapNamed("present.box");
                 RunUntilOpened(*game().GetPresentGUI());
             }},
            {"reminder", overScores(Game::MENU_PRESENT_NOTIFICATION)},
            {"settings", overScores(Game::MENU_SETTINGS)},
            {"language", overScores(Game::MENU_LANGUAGES)},
            {"credits", overScores(Game::MENU_CREDITS)},
            {"tutorial", over(Game::MENU_TUTORIAL)},
            {"sign-in", over(Game::MENU_LOGIN)},
            {"sign-in-to-keep", over(Game::MENU_LOGIN_TO_SAVE)},
            {"offline", over(Game::MENU_SERVER_IS_OFFLINE)},
            {"online-menu", over(Game::MENU_MULTIPLAYER)},
            {"building",
             [this] {
                 NewRound();
                 game().BuildingMode();
             }},
            {"building-new-seat-left",
             [this] {
                 BuildingAtLevel5(false);
                 NewSeatInTopCorner(false);
             }},
            {"building-new-seat-right",
             [this] {
                 BuildingAtLevel5(false);
                 NewSeatInTopCorner(true);
             }},
            {"building-level5-full", [this] { BuildingAtLevel5(true); }},
            {"building-seat-taken",
             [this] {
                 BuildingAtLevel5(true);
                 TakeTopRightSeat();
             }},
            {"round-level5-full", [this] { RoundAtLevel5(true); }},
            {"settings-over-a-record-target",
             [this] {
                 // One point short of the best: the next target carries the "TOP 2" plate.
                 NewRound();
                 game().SetTopScore(2);
                 game().GetIngameGUI()->HideHand();
                 game().IncScore();
                 game().End();
                 ASSERT_TRUE(RunUntil([] { return FieldShowsRecordPlate(); }));
                 game().CreateMenu(Game::MENU_SETTINGS);
             }},
        };
    }

    /// Opens every screen at that window size in both languages, checks each one's layout
    /// and writes the contact sheet.
    void CheckEveryScreen(int width, int height) {
        Start(width, height);
        m_host->SetWallClock(kT0);
        RunToField();
        Net::StopReconnect();
        game().SetTutorialShown();
        m_firstStadium = game().GetSeatGrid()->GetSaveData();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const std::filesystem::path folder =
            std::filesystem::path(FLETCHWYN_BIN_DIR) / ("screens_" + size);
        std::filesystem::create_directories(folder);
        std::vector<Shot> shots;
        for (const auto& [language, tag] :
             {std::pair{TextManager::EN, "en"}, std::pair{TextManager::RU, "ru"}}) {
            TextManager::_setLanguage(language);
            for (const Screen& screen : Screens()) {
                PresentEvent::SetShownLastTime(0);
                PresentEvent::SetDelayLvl(0);
                screen.open();
                // Slides, pops and fades come to rest.
                m_host->Frames(150);
                const std::string name = std::string(tag) + "-" + screen.name;
                const nlohmann::json layout = Layout();
                EXPECT_TRUE(layout["clippedTexts"].empty())
                    << size << " " << name << ": " << layout["clippedTexts"].dump();
                EXPECT_TRUE(layout["overlaps"].empty())
                    << size << " " << name << ": " << layout["overlaps"].dump();
                EXPECT_TRUE(layout["offStage"].empty())
                    << size << " " << name << ": " << layout["offStage"].dump();
                Shot shot{name, m_host->renderPicture()};
                ASSERT_FALSE(shot.picture.empty()) << name;
                std::string error;
                EXPECT_TRUE(
                    platform::savePng(shot.picture, (folder / (name + ".png")).string(), &error))
                    << error;
                shots.push_back(std::move(shot));
            }
        }
        std::string error;
        const auto sheetPath =
            std::filesystem::path(FLETCHWYN_BIN_DIR) / ("screens_" + size + ".png");
        EXPECT_TRUE(platform::savePng(ContactSheet(shots, 6), sheetPath.string(), &error)) << error;
    }
};

TEST_F(ScreensLayoutTest, EveryScreenFitsAt960x540) {
    CheckEveryScreen(960, 540);
}

TEST_F(ScreensLayoutTest, EveryScreenFitsAt1024x768) {
    CheckEveryScreen(1024, 768);
}

TEST_F(ScreensLayoutTest, EveryScreenFitsAt1200x600) {
    CheckEveryScreen(1200, 600);
}

} // namespace
