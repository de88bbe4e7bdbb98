#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"

#include <cstdint>
#include <vector>

namespace platform {
class SkeletonFactory;
}

/// The gift machine: one draw paid with crystals or coins wins a random character or, rarely, a
/// pet. The machine plays its giving animation; at its "give_present" moment the draw is paid
/// and the item drawn, unlocked and celebrated when it is new. After a draw the player can play
/// a round with the item, share its name, draw again or go back to the scores screen.
class LotteryGUI : public BaseGUI {
public:
    /// Crystals per draw.
    static constexpr int CRYSTALS_PRICE = 100;
    /// The coin price factor: the price is √level × this.
    static constexpr int START_PRICE = 20000;
    /// The chance that a draw gives a pet instead of a character.
    static constexpr double PET_CHANCE = 0.01;
    /// Payment modes of the next draw.
    static constexpr int M_COINS = 1;
    static constexpr int M_CRYSTALS = 2;
    /// The result band's colours: a new item, an owned one.
    static constexpr std::uint32_t NEW_COLOR = 0xFFCC00;
    static constexpr std::uint32_t OWNED_COLOR = 0x9999FF;

    enum class State { Idle, Drawing, Result };

    /// Covers the stage, lends itself the HUD's crystal counter and shows the machine at rest
    /// with the price of the next draw.
    LotteryGUI();
    /// A screen dropped without `Destroy` (the hub going away) still takes its skeletons off the
    /// shared clock, so that no frame event reaches it afterwards.
    ~LotteryGUI() override;

    /// The coin price of a draw at the current level.
    static int GetCoinsPrice();
    /// The coin level: 1 at the program's start, one more after every coin draw; not saved.
    static int GetCoinsLotteryLevel() { return m_coinsLotteryLevel; }
    /// Back to level 1, as a new run of the program starts (for tests that restart the game).
    static void ResetCoinsLotteryLevel() { m_coinsLotteryLevel = 1; }
    /// The skeleton factory the machine is built from; none: the second factory of the
    /// application (tests give machines of their own).
    static void SetMachineFactory(platform::SkeletonFactory* factory) {
        s_machineFactory = factory;
    }

    /// Chooses the currency of the next draw (crystals first) and shows its price; the draw
    /// button is disabled when neither currency covers a draw.
    void CheckPrices();
    /// Draws one item and shows it: the machine's "give_present" moment, after payment.
    void GiveRandomCharacterOrPet();
    /// Plays a local round with the drawn character (or pet), closing the scores screen and this
    /// one; the online menu opens over it after a battle.
    void StartGameWithNewSkin();
    /// The drawn item's pop, the pet rays' turn and the price icon beside the digits.
    void Update(double dt) override;
    /// Gives the crystal counter back, takes the machine and the drawn item off the skeleton
    /// clock and shows the scores screen again.
    void Destroy() override;

    State GetState() const { return m_state; }
    int GetMode() const { return m_mode; }
    /// The price of the next draw in the currency of `GetMode`.
    int GetPrice() const;
    bool HasDrawn() const { return m_hasDrawn; }
    int GetCharNum() const { return m_charNum; }
    bool GetGivePet() const { return m_givePet; }
    bool IsDrawnNew() const { return m_drawnNew; }

    const platform::ButtonPtr& GetCoinsButton() const { return m_coinsButton; }
    const platform::ButtonPtr& GetBackButton() const { return m_backButton; }
    const platform::ButtonPtr& GetPlayButton() const { return m_playB; }
    const platform::ButtonPtr& GetShareButton() const { return m_share; }
    const platform::TextFieldPtr& GetCoinsCost() const { return m_coinsCost; }
    const platform::ImagePtr& GetCurrencyIcon() const { return m_icon2; }
    const platform::TextFieldPtr& GetNameText() const { return m_newCharName; }
    const platform::ImagePtr& GetNameBg() const { return m_nameBg; }
    const platform::TextFieldPtr& GetResultText() const { return m_tryAgainText; }
    const platform::QuadPtr& GetResultBand() const { return m_winBg; }
    const platform::ArmaturePtr& GetMachine() const { return m_machineArm; }
    const platform::ArmaturePtr& GetDrawnArmature() const { return m_arm; }
    const platform::ContainerPtr& GetPetRays() const { return m_effectPetSprite; }

private:
    void BuildControls();
    void OnDraw();
    void OnBack();
    void OnShare();
    void OnPlay();
    void OnMachineEvent(const platform::SkeletonEvent& event);
    /// Pays the started draw and draws, once per draw; a short balance pays nothing.
    void Pay();
    void RemoveDrawn();
    void RemoveMachine();
    void ShowPetRays();
    void PlaceResultRow();
    /// The result band's width: clear of the crystal counter shown over this screen.
    void KeepBandOffCounter();
    void PlaceDrawButtonAlone();
    void SetControlsShown(bool draw, bool back, bool play, bool share);

    static int m_coinsLotteryLevel;
    static platform::SkeletonFactory* s_machineFactory;

    State m_state = State::Idle;
    int m_mode = M_CRYSTALS;
    bool m_paid = true;
    bool m_hasDrawn = false;
    int m_charNum = 0;
    bool m_givePet = false;
    bool m_drawnNew = false;
    bool m_needBig = false;
    bool m_needSmall = false;

    platform::QuadPtr m_bg;
    platform::ArmaturePtr m_machineArm;
    platform::ArmaturePtr m_arm;
    platform::ContainerPtr m_effectPetSprite;
    /// The rays that turn: "effect_pet_20000" and the two "effect_pet_40000".
    std::vector<platform::ImagePtr> m_turningRays;
    platform::ButtonPtr m_coinsButton;
    platform::TextFieldPtr m_coinsCost;
    platform::ImagePtr m_icon2;
    platform::ButtonPtr m_backButton;
    platform::ButtonPtr m_playB;
    platform::ButtonPtr m_share;
    platform::TextFieldPtr m_newCharName;
    platform::ImagePtr m_nameBg;
    platform::TextFieldPtr m_tryAgainText;
    platform::QuadPtr m_winBg;
    bool m_destroyed = false;
};
