#pragma once

#include "gui/Events/BaseEvent.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <string>
#include <vector>

/// The strip that reports an online battle's result on the scores screen: won, lost or failed,
/// the rank before the battle with its change, and the battle's coins and crystals counting up.
/// Its first update credits them to the wallet and the balance, once.
class BattleResult : public BaseEvent {
public:
    static constexpr int WIN = 1;
    static constexpr int LOOSE = 2;
    static constexpr int FAIL = 3;
    static constexpr std::uint32_t BAND_COLOR = 0x6666CC;
    /// The colours of a rank change above, below and at 0.
    static constexpr const char* PLUS_COLOR = "#66FF00";
    static constexpr const char* MINUS_COLOR = "#990000";
    static constexpr const char* ZERO_COLOR = "#ffffff";

    /// The outcome follows the player's rank change: above 0 a win (its sound and both battle
    /// achievements), below 0 a loss (its sound and the ranked achievement), 0 a failed battle.
    explicit BattleResult(int unused = 0);

    /// While an online battle's state is on.
    static bool IsPossible();
    /// `WIN`, `LOOSE` or `FAIL` of the latest strip made; 0 before the first.
    static int GetMode() { return m_mode; }
    /// The outcome's name in state dumps: "win", "loose", "fail"; empty for 0.
    static const char* ModeName(int mode);
    /// The rank text: the rank before the change, a space and the change in its colour.
    static std::string RankHtml(int rank, int change);

    Kind GetKind() const override { return Kind::BattleResult; }
    std::string GetText() const override;
    /// The outcome text, the credits (neither the wallet nor the balance goes below 0, and the
    /// game is saved and uploaded), the rank text and the coins and crystals texts.
    void Init() override;
    /// The base's update, then the coins and the crystals count a tenth of the way on.
    void Update(double dt) override;
    /// Releases the texts and icons, then resets both participants' records.
    void Destroy() override;

    int GetCoinsShown() const { return m_currGold; }
    int GetCrystalsShown() const { return m_currCrystals; }
    const platform::TextFieldPtr& GetInfoText() const { return m_infoText; }
    const platform::TextFieldPtr& GetRankText() const { return m_p1Rating; }
    const platform::TextFieldPtr& GetCoinsText() const { return m_myGoldText; }
    const platform::TextFieldPtr& GetCrystalsText() const { return m_myCrystalsText; }

private:
    /// The rank text beside the outcome text, with the rank icon left of it.
    void AddRank(int rank, int change);
    /// The coins and crystals texts with their icons; the amounts become the totals.
    void AddBonus(int coins, int crystals);
    /// One step of `shown` towards `total`; a negative total is shown at once.
    static int CountOn(int shown, int total);
    void ShowCounts();

    static int m_mode;

    platform::TextFieldPtr m_infoText;
    platform::TextFieldPtr m_p1Rating;
    platform::TextFieldPtr m_myGoldText;
    platform::TextFieldPtr m_myCrystalsText;
    std::vector<platform::ImagePtr> m_icons;
    std::vector<platform::TextFieldPtr> m_texts;
    int m_currGold = 0;
    int m_totalGold = 0;
    int m_currCrystals = 0;
    int m_totalCrystals = 0;
};
