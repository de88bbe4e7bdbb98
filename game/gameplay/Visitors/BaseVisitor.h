#pragma once

#include "gameplay/BaseGameObject.h"

#include "platform/display/Container.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

#include <string>

class BaseSeat;

/// A spectator who sits on a seat for one local round and adds one reward rule to it. This
/// holds what every kind shares: the type ids (also the slots of the hub's coins-per-visitor
/// table), the choice of a kind for each seat at a round start, the figure built from its
/// pictures, blinking and head bobbing, the event counter and the shared payout pattern.
class BaseVisitor : public BaseGameObject {
public:
    static constexpr int T_NONE = 0; // the player's own hits, no visitor
    static constexpr int T_CRIT = 1;
    static constexpr int T_TIMER = 2;
    static constexpr int T_COUNT = 3;
    static constexpr int T_GOLD_TARGET = 4;
    static constexpr int T_FAIL = 5;
    static constexpr int T_CHANCE = 6;
    static constexpr int T_RECORD = 7;
    static constexpr int T_INVIS = 8;
    static constexpr int T_MAX_ID = 9; // the number of ids, T_NONE included

    /// How far the head bobs below its rest, and how fast (px, px per second).
    static constexpr double HEAD_OFFSET_Y = 3;
    static constexpr double HEAD_SPEED_Y = 6;
    /// Seconds to the first blink limit, and the spread added to every later limit.
    static constexpr double MAX_BLINK_TIME = 5;
    static constexpr double BLINK_SPREAD = 3;

    /// A new visitor of the kind with that id; an id outside 1 to 8 gives a critical-hit one.
    static BaseVisitor* Create(int type);
    /// A new visitor for one seat: the round's favoured kind with probability 9/16, each
    /// other kind with 1/16. Draws once, or twice when the favoured kind is not taken.
    static BaseVisitor* RandomVisitor(int favouredType);

    /// Seats the visitor: level (the seat's kind), anchor point on `layer`, its seat. Builds the
    /// figure from the pictures of its type and level, joins the top of the layer, then runs the
    /// kind's set-up.
    void Create(int lvl, platform::Point anchor, platform::Container* layer, BaseSeat* seat);

    /// Blink, head bob and the clips' frames, then the kind's payout check.
    void Update(double dt) override;
    /// Takes the figure off its layer. Safe to call again.
    void Destroy() override;
    /// Pays when the counted events have reached the kind's threshold; `End` of the round runs
    /// it once more so that a hit counted in the frame of the miss still pays.
    virtual void CheckPayout();
    /// Coins, and crystals, of one payout for that many events per payout; 0 here.
    virtual int GetGoldCount(int events) const;
    virtual int GetCrystalCount(int events) const;

    /// Counts one trigger event; `ResetCounter` starts the count again.
    void IncCounter();
    void ResetCounter();
    int GetCounter() const { return m_counter; }
    int GetMaxCounter() const { return m_maxCounter; }
    int GetType() const { return m_type; }
    int GetLvl() const { return m_lvl; }
    platform::Point GetPos() const { return m_pos; }
    void Hide();
    void Show();
    bool IsHidden() const { return m_hidden; }
    /// Raises the visitor's figure to the top of its layer.
    void ReAddOnScene();

    const platform::ContainerPtr& GetSprite() const { return m_sprite; }
    const platform::ContainerPtr& GetHeadSprite() const { return m_headSprite; }
    const platform::ImagePtr& GetBodyImg() const { return m_bodyImg; }
    const platform::ImagePtr& GetHeadImg() const { return m_headImg; }
    const platform::MovieClipPtr& GetEyes() const { return m_eyes; }
    const platform::MovieClipPtr& GetMouth() const { return m_mouth; }
    const platform::MovieClipPtr& GetHands() const { return m_hands; }
    double GetOriginalHeadY() const { return m_originalHeadY; }
    double GetBlinkTime() const { return m_blinkTime; }
    double GetMaxBlinkTime() const { return m_maxBlinkTime; }
    /// Whether the lid of a chest is up; false for every other kind.
    virtual bool IsLidOpen() const { return false; }
    /// The picture name of one part of a type at a level: "visitor" T "_" L "_" part.
    static std::string PartName(int type, int lvl, const std::string& part);

protected:
    explicit BaseVisitor(int type);
    /// Places eyes and mouth in the head, head, body and hands in the figure, scales the
    /// figure and sets the eyes' frame rate, by kind and level.
    virtual void SetImgsPositions();
    /// The kind's set-up for the round, once the figure exists.
    virtual void Init();
    /// The seconds a payout's coin waits before it shows; drawn at each payout.
    virtual double CoinDelay();
    /// Called right after a payout's coins, before the clips replay.
    virtual void AfterPayout() {}

    /// Drops `coins` through the hub at the figure's place, with the kind's id.
    void PayCoins(int coins, double delay);
    /// Plays the mouth and hands clips, where present, once more from frame 0.
    void ReplayClips();

    int m_type;
    int m_lvl = 0;
    int m_counter = 0;
    int m_maxCounter = 1;
    platform::Point m_pos;
    BaseSeat* m_seat = nullptr;
    bool m_hidden = false;
    platform::ContainerPtr m_sprite;
    platform::ContainerPtr m_headSprite;
    platform::ImagePtr m_bodyImg;
    platform::ImagePtr m_headImg;
    platform::MovieClipPtr m_eyes;
    platform::MovieClipPtr m_mouth;
    platform::MovieClipPtr m_hands;
    double m_headOffsetY = HEAD_OFFSET_Y;
    double m_headSpeedY = HEAD_SPEED_Y;
    double m_headDirectionY = 1;
    double m_originalHeadY = 0;
    double m_blinkTime = 0;
    double m_maxBlinkTime = MAX_BLINK_TIME;
    bool m_moveHead = true;

private:
    void BuildPictures();
};
