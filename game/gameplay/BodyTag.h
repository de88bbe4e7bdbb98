#pragma once

#include "gameplay/Consts.h"

class b2Body;
class BaseGameObject;

/// What the game keeps on every physics body, through the engine's user data: the body's
/// kind (one of the `B_*` kinds of `Consts`) and the field object it belongs to. A body that
/// carries no tag reads kind `B_NONE` and no owner.
struct BodyTag {
    int id = Consts::B_NONE;
    BaseGameObject* parent = nullptr;

    /// Makes `tag` the body's tag; it must outlive the body (the owning object keeps it).
    static void Attach(b2Body* body, BodyTag* tag);
    static BodyTag* Of(const b2Body* body);

    /// The body's kind; changing it on a body without a tag does nothing.
    static void SetId(b2Body* body, int id);
    static int GetId(const b2Body* body);
    /// The field object owning the body, or none.
    static void SetParent(b2Body* body, BaseGameObject* parent);
    static BaseGameObject* GetParent(const b2Body* body);
};
