#pragma once

#include <deque>
#include <initializer_list>

/// The uniform numbers in [0, 1) that the offer tests and the lottery draw: the shared seeded
/// source, unless numbers have been queued, which come first. Tests queue numbers to pick the
/// branch they check; the game never queues any.
class UniformDraws {
public:
    UniformDraws() = delete;

    /// The next queued number, else the next number of the shared source.
    static double Next();
    /// Appends numbers to the queue (each clamped into [0, 1)).
    static void Queue(std::initializer_list<double> numbers);
    /// Drops the numbers not yet drawn.
    static void Clear();
    /// How many queued numbers are left.
    static int Pending();

private:
    static std::deque<double> s_queued;
};
