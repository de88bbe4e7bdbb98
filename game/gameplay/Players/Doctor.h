#pragma once

#include "gameplay/Players/BasePlayer.h"

/// The character of skin id `DOCTOR_SKIN`.
class Doctor : public BasePlayer {
public:
    Doctor();
};
