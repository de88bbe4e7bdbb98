#pragma once

#include "platform/display/Container.h"
#include "platform/display/Quad.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// One offer strip of the scores screen: a coloured band 960 wide and the container of the
/// kind's content. The kind builds its content once, at the strip's first update (also while
/// the strip still waits); after a wait of `WAIT_TIME` for each strip above it, the band grows
/// to full height about the line 35 units below its top while the content slides in from the
/// left. Each kind declares its own class-level `IsPossible`; the base's is false.
class BaseEvent : public platform::Container {
public:
    /// The strip kinds the scores screen knows.
    enum class Kind { FreeTry, Video, Lottery, Present, Rating, BattleResult };

    /// Seconds of wait for each strip above this one.
    static constexpr double WAIT_TIME = 0.12;
    static constexpr float BAND_HEIGHT = 70;

    /// The white band at 90 % and the content a stage width to the left; invisible (vertical
    /// scale 0) with its vertical pivot on the band's middle.
    BaseEvent();

    /// The base offers nothing.
    static bool IsPossible() { return false; }
    /// The kind's name in state dumps: "freeTry", "video", "lottery", "present", "rating",
    /// "battleResult".
    static const char* KindName(Kind kind);

    virtual Kind GetKind() const = 0;
    /// The strip's main text, for state dumps; empty while nothing is built.
    virtual std::string GetText() const { return {}; }

    /// Builds the kind's content into `m_sprite` once; the base's builds nothing.
    virtual void Init() {}
    /// Builds the content at the first call, then waits, then grows and slides in.
    virtual void Update(double dt);
    /// Removes the band and the content with everything inside; a second call does nothing.
    virtual void Destroy();

    /// `n` strips lie above this one: it waits `n` × `WAIT_TIME` before it appears.
    void SetWaitTimeFromEventsCount(int n);

    /// A button the strip names for outside checks (the state dump): "strip.name".
    struct NamedButton {
        std::string name;
        platform::DisplayObjectPtr button;
    };
    /// The buttons named since the last call; the scores screen names them as its own.
    std::vector<NamedButton> TakeNamedButtons() { return std::exchange(m_namedButtons, {}); }

    bool IsInited() const { return m_inited; }
    double GetWaitTime() const { return m_waitTime; }
    const platform::QuadPtr& GetBg() const { return m_bg; }
    const platform::ContainerPtr& GetSprite() const { return m_sprite; }

protected:
    /// Names a button of the content for the scores screen to report.
    void NameButton(std::string name, const platform::DisplayObjectPtr& button) {
        m_namedButtons.push_back({std::move(name), button});
    }

    platform::QuadPtr m_bg;
    bool m_inited = false;
    platform::ContainerPtr m_sprite;
    double m_waitTime = 0;

private:
    std::vector<NamedButton> m_namedButtons;
};

using BaseEventPtr = std::shared_ptr<BaseEvent>;
