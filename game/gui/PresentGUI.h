#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"

/// The present screen: a gift box that a touch anywhere opens once. At the box's "opened"
/// mark it pays 20 to 60 crystals (100 or 110 the first time), stamps the present timer,
/// sends the save and shows the amount, the time to the next present and Play. Play takes
/// the present strip off the scores screen, puts the lottery strip back last and schedules
/// the present reminder; Back, before the box is touched, leaves the present for later.
class PresentGUI : public BaseGUI {
public:
    enum class State { Idle, Opening, Opened };

    /// How far the HUD's crystal counter pops when the present pays.
    static constexpr double CRYSTALS_POP_SCALE = 2;

    /// Builds the screen over the stage, the box playing "idle", and borrows the HUD's
    /// crystal counter.
    PresentGUI();
    /// Keeps the big crystal icon beside the amount's digits.
    void Update(double dt) override;
    /// Frees the box, shows the scores screen, gives the crystal counter back.
    void Destroy() override;

    /// The amount a present pays, from one uniform draw: a tenth of the crystal price times
    /// 2 to 6, or 10 or 11 for the first present.
    static int DrawAmount(bool firstPrizeTaken);
    /// Schedules the reminder push notification for when the next present is ready.
    static void addPresentNotification();
    /// The confetti burst: 40 pieces falling from just above the stage's top edge.
    static void CreateParticles();
    /// The crystal sparkles: 20 glints flaring anywhere on the stage, each after its own delay.
    static void CreateCrystalParticles();

    State GetState() const { return m_state; }
    /// What the opened box paid; 0 before.
    int GetAmount() const { return m_amount; }
    const platform::ButtonPtr& GetPresentB() const { return m_presentB; }
    const platform::ButtonPtr& GetPlayB() const { return m_playB; }
    const platform::ButtonPtr& GetBackB() const { return m_backB; }
    const platform::QuadPtr& GetTouchQuad() const { return m_touchQuad; }
    const platform::QuadPtr& GetTextBg() const { return m_textBg; }
    const platform::TextFieldPtr& GetAmountText() const { return m_amountText; }
    const platform::TextFieldPtr& GetNextPresentText() const { return m_nextPresentText; }
    const platform::ImagePtr& GetCrystalIcon() const { return m_crystalIcon; }
    const platform::ArmaturePtr& GetPresent() const { return m_present; }

private:
    void BuildBox();
    void BuildButtons();
    void BuildTexts();
    void ListenToOpen(const platform::DisplayObjectPtr& target);
    void Open();
    void OnBoxEvent(const platform::SkeletonEvent& event);
    /// Pays once, and shows the result.
    void GiveCrystals();
    void OnPlay();

    State m_state = State::Idle;
    int m_amount = 0;
    platform::QuadPtr m_bg;
    platform::QuadPtr m_textBg;
    platform::ArmaturePtr m_present;
    platform::QuadPtr m_touchQuad;
    platform::ButtonPtr m_presentB;
    platform::ButtonPtr m_playB;
    platform::ButtonPtr m_backB;
    platform::TextFieldPtr m_amountText;
    platform::TextFieldPtr m_nextPresentText;
    platform::ImagePtr m_crystalIcon;
};
