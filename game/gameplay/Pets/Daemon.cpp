#include "gameplay/Pets/Daemon.h"

#include "gameplay/Pets/PetRoster.h"

Daemon::Daemon() {
    Apply(PetRoster::Get(DAEMON_SKIN));
}

void Daemon::PlayIdleAnim() {
    Play("idle");
}
