/*
 * Stores a tag's address in the body's Box2D user data and turns it back into a pointer in one
 * place, which the setters and getters all go through.
 */
#include "gameplay/BodyTag.h"

#include <box2d/b2_body.h>

#include <cstdint>

void BodyTag::Attach(b2Body* body, BodyTag* tag) {
    if (body != nullptr) {
        // Only the address is kept, so a null `tag` leaves the body untagged.
        body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(tag);
    }
}

BodyTag* BodyTag::Of(const b2Body* body) {
    if (body == nullptr) {
        return nullptr;
    }
    // The engine offers its user data only on a mutable body; reading it changes nothing.
    return reinterpret_cast<BodyTag*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

void BodyTag::SetId(b2Body* body, int id) {
    if (BodyTag* tag = Of(body)) {
        tag->id = id;
    }
}

int BodyTag::GetId(const b2Body* body) {
    const BodyTag* tag = Of(body);
    // A null body and a zero user data pointer both count as no tag.
    return tag != nullptr ? tag->id : Consts::B_NONE;
}

void BodyTag::SetParent(b2Body* body, BaseGameObject* parent) {
    if (BodyTag* tag = Of(body)) {
        tag->parent = parent;
    }
}

BaseGameObject* BodyTag::GetParent(const b2Body* body) {
    const BodyTag* tag = Of(body);
    return tag != nullptr ? tag->parent : nullptr;
}
