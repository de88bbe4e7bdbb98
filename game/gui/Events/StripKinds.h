#pragma once

#include "gui/Events/BaseEvent.h"

/// What the scores screen asks of the strip kinds: each kind's class-level offer test, and a
/// new strip of a kind. The game's own set calls the kinds' classes; tests put in fakes.
class StripKinds {
public:
    virtual ~StripKinds() = default;
    /// The kind's `IsPossible`, with whatever draws it makes.
    virtual bool IsPossible(BaseEvent::Kind kind) = 0;
    /// A new strip of the kind; `showCrystalsShortfall` is the lottery strip's flag.
    virtual BaseEventPtr Make(BaseEvent::Kind kind, bool showCrystalsShortfall) = 0;

    /// The kinds' own classes.
    static StripKinds& Game();
};
