#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"

#include <string>

class HudHooks;

/// The in-round HUD: the score, the coins (wallet plus the round coins shown so far) with a
/// signed gain text, the crystals, the hit-chain count and bar, the online shot-timer bar, a
/// hint hand and four buttons (character, pet, building, online menu). Other screens borrow
/// its crystal counter and give it back; giving it back after the HUD is gone does nothing.
class IngameGUI : public BaseGUI {
public:
    /// The crystal counter's default peak scale.
    static constexpr double DEFAULT_MAX_SCALE = 1.25;
    /// How long the gain text stays after the last coin change, s.
    static constexpr double MAX_NEW_COINS_TIME = 1.5;
    /// The pet page of the selection screen.
    static constexpr int PET_PAGE = 2;

    /// The HUD on the screen layer, reading and acting through `hooks`.
    explicit IngameGUI(HudHooks& hooks);

    void Update(double dt) override;
    /// Releases the hand, the buttons and every element (the lent crystal counter too) and
    /// clears the hit chain. Afterwards the HUD's operations change nothing.
    void Destroy() override;

    /// Shows the hint hand, and the four buttons outside the tutorial.
    void ShowHand();
    /// Hides the hint hand and the four buttons.
    void HideHand();
    /// The gain text reads "+0"; its visibility and time do not change.
    void ResetNewCoinsText();
    /// A signed coin change: the coin text pops and the gain text adds it to its sum.
    void IncCoinsAnimation(int amount);
    /// The crystal text pops up to `maxScale`.
    void IncCrystalsAnimation(double maxScale = DEFAULT_MAX_SCALE);
    /// Moves the crystal counter (background, text, icon) into `holder`, above its screen.
    void CrystalsCountOnTop(platform::Container& holder);
    /// Puts the crystal counter back on top of the HUD.
    void CrystalsCountReadd();
    /// The y of the score text's bottom edge.
    double GetScoreTextOffset() const { return SCORE_TOP + TEXT_BOX_HEIGHT; }
    /// A score of 0 shows too from now on.
    void ShowScoreText() { m_showScoreTextAnyway = true; }
    /// A new battle target: the shot timer is full and shows.
    void ResetMMTimer();
    void ShowMMTimer() { m_mmTimerHiden = false; }
    void HideMMTimer() { m_mmTimerHiden = true; }
    bool IsMMTimerHidden() const { return m_mmTimerHiden; }
    /// The games-service sign-in; the HUD takes no action on it.
    void OnLogin() {}
    bool IsVisible() const;
    void SetVisible(bool visible);

    /// The number a gain text shows, read with its sign; an empty or unreadable text is 0.
    static int ReadSignedSum(const std::string& text);
    /// A gain text for `sum`: "+" and the sum from 0 up, the sum with its minus below.
    static std::string FormatGain(int sum);

    /// The stage area of the coin counter and of the crystal counter (band, icon and digits,
    /// wherever they are shown); empty while hidden.
    platform::Rect GetCoinsCounterRect() const;
    platform::Rect GetCrystalsCounterRect() const;

    const platform::TextFieldPtr& GetScoreText() const { return m_scoreText; }
    const platform::TextFieldPtr& GetCoinsText() const { return m_coinsText; }
    const platform::TextFieldPtr& GetCrystalsText() const { return m_crystalsText; }
    const platform::TextFieldPtr& GetNewCoinsText() const { return m_newCoinsText; }
    const platform::TextFieldPtr& GetTimerText() const { return m_timerText; }
    const platform::ImagePtr& GetScoresBg() const { return m_scoresBg; }
    const platform::ImagePtr& GetCrystalBg() const { return m_crystalBg; }
    const platform::ImagePtr& GetCoinsBg() const { return m_coinsBg; }
    const platform::ImagePtr& GetCoinIcon() const { return m_coinIcon; }
    const platform::ImagePtr& GetCrystalIcon() const { return m_crystalIcon; }
    const platform::ImagePtr& GetTimerBg() const { return m_timerBg; }
    const platform::ImagePtr& GetTimerBar() const { return m_timerBar; }
    const platform::ImagePtr& GetMMTimerBg() const { return m_MMTimerBg; }
    const platform::ImagePtr& GetMMTimerBar() const { return m_MMTimerBar; }
    const platform::ButtonPtr& GetChangeSkin() const { return m_changeSkin; }
    const platform::ButtonPtr& GetChangePetSkin() const { return m_changePetSkin; }
    const platform::ButtonPtr& GetBuildingB() const { return m_buildingB; }
    const platform::ButtonPtr& GetMultiplayer() const { return m_multiplayer; }
    const platform::ArmaturePtr& GetHandArm() const { return m_handArm; }
    bool IsDestroyed() const { return m_destroyed; }

private:
    static constexpr double SCORE_TOP = 20;
    static constexpr double TEXT_BOX_HEIGHT = 60;

    void BuildElements();
    platform::ButtonPtr MakeButton(const char* up, const char* down, bool shrink);
    void WireButton(const platform::ButtonPtr& button, void (*action)(HudHooks&, IngameGUI&));
    void Layout();
    void CoinPop();
    void CrystalPop();
    /// 1, or less where the counters at full size would reach the stadium's top rows.
    float CountersScale() const;

    HudHooks* m_hooks;
    platform::TextFieldPtr m_scoreText;
    platform::TextFieldPtr m_coinsText;
    platform::TextFieldPtr m_crystalsText;
    platform::TextFieldPtr m_newCoinsText;
    platform::ImagePtr m_coinIcon;
    platform::ImagePtr m_crystalIcon;
    platform::ImagePtr m_MMTimerBg;
    platform::ImagePtr m_MMTimerBar;
    double m_MMTimer_time = 0;
    bool m_mmTimerHiden = true;
    platform::ImagePtr m_timerBg;
    platform::ImagePtr m_timerBar;
    platform::TextFieldPtr m_timerText;
    bool m_timerIsVisible = true;
    bool m_incSize = false;
    bool m_decSize = false;
    double m_newCoinsTime = MAX_NEW_COINS_TIME;
    bool m_incCrystalSize = false;
    bool m_decCrystalSize = false;
    double m_crystalTextY = 69;
    platform::ImagePtr m_coinsBg;
    platform::ImagePtr m_crystalBg;
    platform::ImagePtr m_scoresBg;
    platform::ButtonPtr m_changeSkin;
    platform::ButtonPtr m_changePetSkin;
    platform::ArmaturePtr m_handArm;
    platform::ButtonPtr m_multiplayer;
    platform::ButtonPtr m_buildingB;
    bool m_showScoreTextAnyway = false;
    double m_nextMaxCrystalScale = DEFAULT_MAX_SCALE;
    bool m_crystalsLent = false;
    /// The counters' pop sizes, before the counters' own scale.
    float m_coinPop = 1;
    double m_crystalPop = 1;
    bool m_destroyed = false;
};
