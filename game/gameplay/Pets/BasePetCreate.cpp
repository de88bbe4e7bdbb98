// The factory of pets by skin id.

#include "gameplay/Pets/BasePet.h"

#include "gameplay/Pets/Cat.h"
#include "gameplay/Pets/Daemon.h"
#include "gameplay/Pets/Dog.h"
#include "gameplay/Pets/Ghost.h"
#include "gameplay/Pets/Monstr.h"
#include "gameplay/Pets/NightPet.h"
#include "gameplay/Pets/NoPet.h"
#include "gameplay/Pets/Pig.h"
#include "gameplay/Pets/Pony.h"
#include "gameplay/Pets/RandomPet.h"
#include "gameplay/Pets/Ulitka.h"

// Maps a skin id to its pet class and hands ownership to the caller. DOG_SKIN has no case of its
// own: it shares the default with unknown ids such as -1 or 11, so the result is never null. A new
// skin needs a case here, or it silently becomes a Dog. The pet is not placed until CreateForGame
// is called.
std::unique_ptr<BasePet> BasePet::CreatePet(int skinId) {
    switch (skinId) {
    case NO_PET_SKIN:
        return std::make_unique<NoPet>();
    case RANDOM_PET_SKIN:
        return std::make_unique<RandomPet>();
    case CAT_SKIN:
        return std::make_unique<Cat>();
    case PIG_SKIN:
        return std::make_unique<Pig>();
    case ULITKA_SKIN:
        return std::make_unique<Ulitka>();
    case GHOST_SKIN:
        return std::make_unique<Ghost>();
    case DAEMON_SKIN:
        return std::make_unique<Daemon>();
    case NIGHT_SKIN:
        return std::make_unique<NightPet>();
    case PONY_SKIN:
        return std::make_unique<Pony>();
    case MONSTR_SKIN:
        return std::make_unique<Monstr>();
    default:
        return std::make_unique<Dog>();
    }
}
