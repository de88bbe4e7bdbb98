#pragma once

// Where the parts of each visitor kind stand, by level 1 to 5, and how each kind's pictures are
// shown. Plain constant data with no dependencies: the content tool draws the parts to fit the
// same table, so the figures join up.

#include <array>

namespace VisitorLayout {

/// An offset in pixels (y downwards) from the origin of the container a part sits in.
struct Offset {
    float x;
    float y;
};

/// One kind at one level: eyes and mouth inside the head container; head container, body and
/// hands inside the visitor's container.
struct Parts {
    Offset eyes;
    Offset mouth;
    Offset head;
    Offset body;
    Offset hands;
};

/// One kind: its parts by level, the visitor's container scale and the eyes' frame rate by level,
/// the level (0: none) at which the hands go behind the head, and which clips it has.
struct Kind {
    std::array<Parts, 5> parts;
    std::array<float, 5> scale;
    std::array<float, 5> eyesFps;
    int handsBehindHeadAt;
    bool mouth;
    bool hands;
};

constexpr int TYPES = 8;
constexpr int LEVELS = 5;

// Parts rows: eyes, mouth, head, body, hands. Kinds without mouth or hands keep {0, 0} there.
constexpr std::array<Kind, TYPES> kKinds = {{
    // 1: critical hit
    {{{{{5, 0}, {1, 10}, {-15, -56}, {-32, -39}, {-48, -65}},
       {{5, 0}, {1, 10}, {-15, -60}, {-32, -41}, {-48, -64}},
       {{6, 8}, {3, 18}, {-14, -69}, {-28, -49}, {-36, -71}},
       {{16, 17}, {15, 26}, {-27, -76}, {-32, -45}, {-52, -71}},
       {{9.5f, 20}, {6.5f, 28}, {-20, -72}, {-36, -41}, {4, -108}}}},
     {1, 1, 1, 1, 1},
     {24, 24, 24, 24, 24},
     2,
     true,
     true},
    // 2: timer
    {{{{{4.4f, 9.6f}, {13, 21}, {-19, -47}, {-12, -21}, {-23, -25}},
       {{8, 8.5f}, {15.35f, 19}, {-23, -47}, {-16, -28.6f}, {-31.6f, -37.8f}},
       {{13.6f, 19.8f}, {18, 31}, {-27, -70}, {-19, -38}, {-32, -40}},
       {{19, 15}, {14, 26}, {-32, -69}, {-29, -39}, {-37, -45}},
       {{18.5f, 45.5f}, {14, 58}, {-35, -104}, {-24, -35}, {-56, -56}}}},
     {1, 1, 0.8f, 0.74f, 0.75f},
     {25, 25, 25, 25, 25},
     5,
     true,
     true},
    // 3: counter
    {{{{{-1, 21}, {7, 38}, {-13, -74}, {-25, -36}, {-31, -60}},
       {{0, 17}, {8, 34}, {-12, -70}, {-25, -37}, {-30, -56}},
       {{2.6f, 15.4f}, {10.5f, 31}, {-16, -68}, {-30, -33}, {-35.5f, -59}},
       {{0, 14.6f}, {7, 31}, {-17, -72}, {-22, -38}, {-36, -36}},
       {{2.5f, 18.5f}, {9, 31}, {-17, -60}, {-30, -30}, {-33, -56}}}},
     {1, 1, 1, 1, 1},
     {25, 25, 25, 25, 25},
     0,
     true,
     true},
    // 4: gold target
    {{{{{2.75f, 12.3f}, {7.85f, 23}, {-19, -46}, {-26, -31}, {-28, -46}},
       {{4.7f, 16}, {9.45f, 26}, {-12, -52}, {-35, -23}, {-23, -46}},
       {{3, 20}, {8, 31}, {-18, -54}, {-29, -24}, {-26, -37}},
       {{12, 24}, {17, 34}, {-25, -66}, {-37, -31}, {-53, -49}},
       {{7.9f, 36.7f}, {10, 51}, {-5, -79}, {-58, -59}, {-23, -43}}}},
     {1, 1, 1, 1, 1},
     {25, 25, 5, 5, 25},
     1,
     true,
     true},
    // 5: treasure chest (the head is the lid, the body the box)
    {{{{{6, 2.5f}, {0, 0}, {-16, -31}, {-20, -21.5f}, {0, 0}},
       {{15.2f, 7}, {0, 0}, {-30, -43}, {-30, -35}, {0, 0}},
       {{10.75f, 6.5f}, {0, 0}, {-29, -34}, {-32, -16}, {0, 0}},
       {{21, 7}, {0, 0}, {-42, -58}, {-45, -36}, {0, 0}},
       {{32.5f, 19.5f}, {0, 0}, {-51, -61}, {-48, -46}, {0, 0}}}},
     {1, 0.9f, 0.9f, 0.95f, 0.92f},
     {35, 35, 35, 35, 35},
     0,
     false,
     false},
    // 6: chance
    {{{{{14.8f, 16}, {0, 0}, {-24, -50}, {-13, -32}, {-19, -30}},
       {{14, 18}, {0, 0}, {-26, -57}, {-21, -32}, {-18.6f, -38.5f}},
       {{14, 21}, {0, 0}, {-27, -60}, {-18, -30}, {-28, -44}},
       {{9.6f, 21.4f}, {0, 0}, {-25, -62}, {-20, -33}, {-31, -39}},
       {{10, 25}, {0, 0}, {-26, -71}, {-22, -27}, {-29, -32}}}},
     {1, 1, 1, 1, 1},
     {10, 10, 10, 24, 24},
     0,
     false,
     true},
    // 7: record
    {{{{{3.2f, 18.5f}, {9.25f, 29.45f}, {-12.6f, -66.85f}, {-22.8f, -44.9f}, {-33.7f, -58.25f}},
       {{6.8f, 17.7f}, {12.8f, 29.65f}, {-19.75f, -68.85f}, {-28.1f, -41.6f}, {-30.6f, -66.2f}},
       {{7.75f, 19.65f}, {12.05f, 31.1f}, {-19.25f, -68.5f}, {-34, -48.25f}, {-41, -57}},
       {{10.5f, 22}, {14.7f, 34}, {-20.75f, -71}, {-48, -50.6f}, {-25, -50.65f}},
       {{8, 16.75f}, {12.85f, 29}, {-17.4f, -58}, {-46, -33.35f}, {-33.5f, -42}}}},
     {1, 1, 1, 1, 1},
     {35, 35, 35, 35, 35},
     0,
     true,
     true},
    // 8: invisible target
    {{{{{3.65f, 9.8f}, {10, 27.5f}, {-19.7f, -61}, {-25.5f, -28}, {-29.25f, -44.5f}},
       {{3.5f, 10.3f}, {10, 26.7f}, {-19.4f, -63}, {-27, -31.5f}, {-33.25f, -45}},
       {{4, 10}, {11, 27}, {-20, -58}, {-26, -42}, {-25, -46}},
       {{2.6f, 10}, {9.5f, 28}, {-12, -60}, {-22.5f, -30.5f}, {-21.75f, -62}},
       {{12.5f, 23}, {20, 40.5f}, {-26.7f, -74.5f}, {-30, -35}, {-28, -99}}}},
     {1, 1, 1, 1, 1},
     {25, 25, 25, 25, 25},
     0,
     true,
     true},
}};

/// The kind of a type id 1 to 8.
constexpr const Kind& KindOf(int type) {
    return kKinds[static_cast<std::size_t>(type - 1)];
}

} // namespace VisitorLayout
