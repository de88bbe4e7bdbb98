#pragma once

/// A place on the play field in stage pixels, y downwards.
struct FieldPoint {
    float x = 0;
    float y = 0;
};
