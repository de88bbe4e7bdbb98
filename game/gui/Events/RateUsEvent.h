#pragma once

#include "gui/Events/BaseEvent.h"

/// The strip that asks the player to rate the game in the store. Its
/// offer test and content are not built yet: it is never offered and shows an empty band.
class RateUsEvent : public BaseEvent {
public:
    /// Whether the scores screen makes this strip: not until the offer is built.
    static bool IsPossible() { return false; }
    Kind GetKind() const override { return Kind::Rating; }
    void Init() override { m_inited = true; }
};
