#pragma once

#include "gui/Events/BaseEvent.h"

/// The rewarded-video offer strip: a video that pays crystals when it is watched to the end. Its
/// offer test and content are not built yet: it is never offered and shows an empty band.
class VideoAdEvent : public BaseEvent {
public:
    /// Whether the scores screen makes this strip: not until the offer is built.
    static bool IsPossible() { return false; }
    Kind GetKind() const override { return Kind::Video; }
    void Init() override { m_inited = true; }
};
