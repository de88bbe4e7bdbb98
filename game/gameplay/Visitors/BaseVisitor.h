#pragma once

#include "gameplay/BaseGameObject.h"
#include "platform/display/Container.h"
#include "platform/display/Geometry.h"

class BaseSeat;

/// A spectator who sits on a seat for one local round and adds one reward rule to it. This
/// holds what every kind shares: the type ids (also the slots of the hub's coins-per-visitor
/// table), the choice of a kind for each seat at a round start, the event counter and the
/// round set-up that raises the hub's target chances and marks a timer visitor. The kinds'
/// pictures and payouts come with the stadium's visitors.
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

    /// A new visitor of the kind with that id; an id outside 1 to 8 gives a critical-hit one.
    static BaseVisitor* Create(int type);
    /// A new visitor for one seat: the round's favoured kind with probability 9/16, each
    /// other kind with 1/16. Draws once, or twice when the favoured kind is not taken.
    static BaseVisitor* RandomVisitor(int favouredType);

    /// Seats the visitor: level (the seat's kind), anchor point on the seats layer, its seat;
    /// its picture container joins the top of the seat layer at the anchor, then the kind's
    /// round set-up runs.
    void Create(int lvl, platform::Point anchor, BaseSeat* seat);
    /// Raises the visitor's pictures to the top of the seat layer.
    void ReAddOnScene();
    /// Takes the visitor's pictures off the seat layer. Safe to call again.
    void Destroy() override;

    /// Counts one trigger event; `ResetCounter` starts the count again.
    void IncCounter();
    void ResetCounter();
    int GetCounter() const { return m_counter; }
    int GetType() const { return m_type; }
    int GetLvl() const { return m_lvl; }
    platform::Point GetPos() const { return m_pos; }
    void Hide();
    void Show();
    bool IsHidden() const { return m_hidden; }
    const platform::ContainerPtr& GetSprite() const { return m_sprite; }

protected:
    explicit BaseVisitor(int type);
    /// The kind's set-up for the round, once seated: the gold-target and invisible-target
    /// kinds raise the round's chances by 5 % per level, the timer kind marks the round.
    virtual void Init();

    int m_type;
    int m_lvl = 0;
    int m_counter = 0;
    int m_maxCounter = 1;
    platform::Point m_pos;
    BaseSeat* m_seat = nullptr;
    bool m_hidden = false;
    platform::ContainerPtr m_sprite;
};
