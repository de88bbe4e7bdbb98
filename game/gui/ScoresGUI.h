#pragma once

#include "gui/BaseGUI.h"
#include "gui/Events/BaseEvent.h"

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>
#include <vector>

class StripKinds;
class VisitorProfit;

/// The screen after every round, over the field and the ended round's HUD: the best score
/// ("TOP n"), a row of four buttons (settings, share, play, building) that rises from below,
/// a pulsing alert on the building button when the stadium has something to buy, and up to
/// three offer strips arriving one under another. Its content is built and its offers chosen
/// at its first update, after the round's end has raised the best score and written the save.
/// Other screens hide and show it, start the next round through it and remove or add strips.
class ScoresGUI : public BaseGUI {
public:
    /// At most this many strips.
    static constexpr int MAX_EVENTS = 3;
    /// The distance between strips.
    static constexpr float EVENT_Y_OFFSET = 90;
    /// Where the strips start below the stage's top on a 16:9 stage, and the least room kept
    /// between them and the HUD's counters above and the button row below.
    static constexpr float STRIPS_TOP = 200;
    static constexpr float STRIP_GAP = 4;
    /// The buttons' tops lie this far above the stage's bottom.
    static constexpr float YOffset = 100;
    /// The button row's wait before it rises, without strips, s.
    static constexpr double BUTTONS_WAIT_TIME = 0.4;
    /// Where the button row starts, below its place.
    static constexpr float BUTTONS_START_Y = 300;
    /// The alert's rest between pairs of pulses, s.
    static constexpr double m_maxWaitTime = 2;

    /// Joins the screen layer; nothing is built yet. `roundCoins` is the statistics panel's
    /// total: the coins the round earned (a round's end moves them into the wallet first).
    explicit ScoresGUI(int roundCoins = 0);

    /// The first update builds the content; later ones move strips, buttons and the alert.
    void Update(double dt) override;
    /// Builds the content and chooses the offer strips.
    void ShowNow();
    /// Takes the strip while there are fewer than three; otherwise it is destroyed at once.
    void AddEvent(BaseEventPtr strip);
    /// Destroys the first strip of `kind` and closes the gap the strip leaves.
    void DestroyEvent(BaseEvent::Kind kind);
    /// Puts a fresh lottery strip (with its crystal shortfall shown) last, in place of the old.
    void TryAddLoterryEvent();
    /// The first rewarded-video strip, or none.
    BaseEvent* GetVideoAdEvent() const;
    /// Starts the next local round, which closes every screen, this one included.
    void StartPlay();
    /// A hidden screen goes on updating; its buttons cannot be touched.
    void Hide();
    void Show();
    bool IsVisible() const;
    /// The statistics panel, in front of the rest, or hidden.
    void ShowStats();
    void HideStats();
    /// True when the wallet covers one more seat of some kind 1 to 5 for which the grid has a
    /// free spot, or the stadium upgrade (always at level 5, where it costs nothing).
    bool HaveMoneyForSeatOrCity() const;
    /// Shares the square picture of the character with the round's score: written as the
    /// share-icon file and, while the games service is usable, shared with the score text;
    /// the release sound plays in every case.
    static void ShareScore();
    void Destroy() override;

    /// Replaces the strip kinds the offer choice asks (none: the game's own).
    static void SetStripKinds(StripKinds* kinds) { s_kinds = kinds; }

    bool IsShown() const { return m_shown; }
    const std::vector<BaseEventPtr>& GetEvents() const { return m_events; }
    double GetButtonsWaitTime() const { return m_buttonsSpriteWaitTime; }
    const platform::ContainerPtr& GetButtonsSprite() const { return m_buttonsSprite; }
    const platform::ContainerPtr& GetEventsSprite() const { return m_eventsSprite; }
    const platform::ContainerPtr& GetStats() const { return m_stats; }
    const platform::TextFieldPtr& GetTopScoreText() const { return m_topScoreText; }
    const platform::ImagePtr& GetHighscoreBg() const { return m_highscoreBg; }
    const platform::TextFieldPtr& GetSessionCoinsText() const { return m_sessionCoins; }
    const std::vector<std::shared_ptr<VisitorProfit>>& GetProfits() const { return m_profits; }
    const platform::ImagePtr& GetBuildingAllert() const { return m_buildingAllert; }
    const platform::ButtonPtr& GetPlayB() const { return m_playB; }
    const platform::ButtonPtr& GetBuildingB() const { return m_buildingB; }
    const platform::ButtonPtr& GetShareB() const { return m_share; }
    const platform::ButtonPtr& GetSettingsB() const { return m_settings; }
    const platform::ButtonPtr& GetShowStatsB() const { return m_showStats; }
    const platform::ButtonPtr& GetHideStatsB() const { return m_hideStats; }

private:
    /// The share text: score, "in", "#Fletchwyn.", "my_top_is" and the best score.
    static std::string GetShareText(int score, int topScore);
    static StripKinds& Kinds();
    void BuildTopScore();
    void BuildStats();
    void BuildButtons();
    void BuildAllert();
    void ChooseOffers();
    void PlaceEvents();
    /// Keeps the strips between the HUD's counters and the button row at rest, moved or, on
    /// a stage too wide for them, drawn smaller.
    void KeepStripsInTheirRoom();
    void UpdateButtonsRow(double dt);
    void UpdateAllert(double dt);
    void OnPlay();
    void OnBuilding();
    void OnShare();
    void OnSettings();

    static StripKinds* s_kinds;

    std::vector<BaseEventPtr> m_events;
    platform::ContainerPtr m_eventsSprite;
    platform::ContainerPtr m_buttonsSprite;
    double m_buttonsSpriteWaitTime = BUTTONS_WAIT_TIME;
    double m_showDelay = 0;
    bool m_shown = false;

    platform::ImagePtr m_buildingAllert;
    int m_allertRotarionDir = 1;
    double m_allertWaitTime = 0;

    platform::TextFieldPtr m_topScoreText;
    platform::ImagePtr m_highscoreBg;
    platform::ButtonPtr m_playB;
    platform::ButtonPtr m_buildingB;
    platform::ButtonPtr m_share;
    platform::ButtonPtr m_settings;

    platform::ContainerPtr m_stats;
    platform::ImagePtr m_statsBg;
    int m_sessionCoinsValue = 0;
    platform::TextFieldPtr m_sessionCoins;
    platform::ImagePtr m_coinIcon;
    std::vector<std::shared_ptr<VisitorProfit>> m_profits;
    platform::ButtonPtr m_showStats;
    platform::ButtonPtr m_hideStats;
};
