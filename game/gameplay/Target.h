#pragma once

#include "gameplay/BaseGameObject.h"
#include "gameplay/RecordInfo.h"
#include "gameplay/TargetTrace.h"

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

class PhysObject;
class TargetHooks;

/// A target hanging on a rope: a core body in front of a ring body, both static boxes. It
/// comes down from above the field to its goal, hangs there, and withdraws upward once
/// dropped; past its start it is dead. The invisible kind hides a moment after it arrives.
class Target : public BaseGameObject {
public:
    static constexpr int M_NORMAL = 1;
    static constexpr int M_GOLD = 2;
    static constexpr int M_INVIS = 3;

    /// The ring height the pictures' scales are measured against.
    static constexpr double maxSize = 80;
    /// Width of both bodies, px.
    static constexpr double maxWidth = 80.0 / 3.0;

    /// A target of `mode` coming down to `pos` (px) with size factor `difficulty`. A ring
    /// height or core share of -1 is drawn at random; `hooks` answers for the round (none:
    /// the target asks nothing of anyone).
    Target(platform::Point pos, double difficulty, int mode, TargetHooks* hooks,
           double ringHeight = -1, double corePrc = -1);
    ~Target() override;

    void Update(double dt) override;
    /// Drops the target: it shows, scores if it was hit, and withdraws with both bodies
    /// turned into sensors of no kind. Only the first call acts.
    void NeedDrop();
    /// An arrow has touched one of the target's bodies.
    void HitByArrow() { m_beingHit = true; }
    bool IsGold() const { return m_mode == M_GOLD; }
    bool IsInvis() const { return m_mode == M_INVIS; }
    bool IsDroped() const { return m_droped; }
    bool IsBeingHit() const { return m_beingHit; }
    bool IsHidden() const { return m_hiden; }
    /// Hides the pictures with a puff (the bodies stay solid); only while shown.
    void Hide();
    /// Shows the pictures, with a puff when they were hidden.
    void Show();
    void FadeParticles();
    /// The pictures' visibility follows the hidden flag.
    void UpdateVisiblity();
    /// Ring body centre to `pos` (px), core body 1 px to its left.
    void SetPos(platform::Point pos);
    /// Removes the record marker for good: this target never shows another.
    void HideRecordText();
    /// Destroys both bodies, removes the pictures and the marker. Safe to call again.
    void Destroy() override;

    /// A handle that outlives the target and empties when it is destroyed.
    TargetHandle GetHandle() const { return m_trace; }
    int GetMode() const { return m_mode; }
    double GetRingHeight() const { return m_size2; }
    double GetCoreHeight() const { return m_size1; }
    double GetCorePrc() const { return m_dotPrc; }
    double GetBaseY() const { return m_baseY; }
    platform::Point GetGoal() const { return m_pos; }
    platform::Point GetCurrPos() const { return m_currPos; }
    bool IsComingDown() const { return m_needShow; }
    bool IsWithdrawing() const { return m_needHide; }
    const RecordInfoPtr& GetRecordInfo() const { return m_recordInfo; }
    PhysObject* GetCoreBody() const { return m_phys1; }
    PhysObject* GetRingBody() const { return m_phys2; }
    const platform::ImagePtr& GetCoreImage() const { return m_img1; }
    const platform::ImagePtr& GetRingImage() const { return m_img2; }
    const platform::ImagePtr& GetRopeImage() const { return m_ropeImg; }

    static constexpr double DESCENT_RATE = 0.05;
    /// The descent aims this far past the goal and the withdrawal this far past the start,
    /// so neither slows to a stop.
    static constexpr double OVERSHOOT = 100;

private:
    void TestRecord();
    void PlaceRecord();
    void PlacePictures();
    void RefreshTrace();

    PhysObject* m_phys1 = nullptr;
    PhysObject* m_phys2 = nullptr;
    platform::ImagePtr m_img1;
    platform::ImagePtr m_img2;
    bool m_droped = false;
    double m_size1 = 0;
    double m_size2 = 0;
    double m_dotPrc = 0;
    double m_offset = 1;
    platform::ImagePtr m_ropeImg;
    platform::Point m_pos;
    platform::Point m_currPos;
    RecordInfoPtr m_recordInfo;
    bool m_needHide = false;
    bool m_needShow = true;
    int m_mode = M_NORMAL;
    bool m_hiden = false;
    double m_visibleTime = 0;
    bool m_inVisibleTimer = false;
    bool m_beingHit = false;
    double m_baseY = 0;
    TargetHooks* m_hooks = nullptr;
    std::shared_ptr<TargetTrace> m_trace = std::make_shared<TargetTrace>();
};
