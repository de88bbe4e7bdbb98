#pragma once

#include "gui/Events/BaseEvent.h"

/// The strip that reports an online battle's result: rank change, coins and crystals. Its
/// offer test and content are not built yet: it is never offered and shows an empty band.
class BattleResult : public BaseEvent {
public:
    /// Whether the scores screen makes this strip: not until the offer is built.
    static bool IsPossible() { return false; }
    Kind GetKind() const override { return Kind::BattleResult; }
    void Init() override { m_inited = true; }
};
