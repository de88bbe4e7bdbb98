/*
 * Maps each strip kind to the class that implements it, once for the offer test and once for
 * construction. Callers hold only the abstract interface and the kind, so a new kind needs a case
 * in both switches.
 */
#include "gui/Events/StripKinds.h"

#include "gui/Events/BattleResult.h"
#include "gui/Events/FreeTry.h"
#include "gui/Events/LotteryEvent.h"
#include "gui/Events/PresentEvent.h"
#include "gui/Events/RateUsEvent.h"
#include "gui/Events/VideoAdEvent.h"

#include <memory>

namespace {

class GameStripKinds : public StripKinds {
public:
    // The tests may draw random numbers, so asking twice about the same kind can give two
    // different answers.
    bool IsPossible(BaseEvent::Kind kind) override {
        switch (kind) {
        case BaseEvent::Kind::FreeTry:
            return FreeTry::IsPossible();
        case BaseEvent::Kind::Video:
            return VideoAdEvent::IsPossible();
        case BaseEvent::Kind::Lottery:
            return LotteryEvent::IsPossible();
        case BaseEvent::Kind::Present:
            return PresentEvent::IsPossible();
        case BaseEvent::Kind::Rating:
            return RateUsEvent::IsPossible();
        case BaseEvent::Kind::BattleResult:
            return BattleResult::IsPossible();
        }
        // Reached only by a value outside the listed kinds, which is never offered; without a
        // default case a compiler can warn about a kind left out.
        return false;
    }

    BaseEventPtr Make(BaseEvent::Kind kind, bool showCrystalsShortfall) override {
        switch (kind) {
        case BaseEvent::Kind::FreeTry:
            return std::make_shared<FreeTry>();
        case BaseEvent::Kind::Video:
            return std::make_shared<VideoAdEvent>();
        case BaseEvent::Kind::Lottery:
            // The flag matters to this kind alone; the others ignore it.
            return std::make_shared<LotteryEvent>(showCrystalsShortfall);
        case BaseEvent::Kind::Present:
            return std::make_shared<PresentEvent>();
        case BaseEvent::Kind::Rating:
            return std::make_shared<RateUsEvent>();
        case BaseEvent::Kind::BattleResult:
            return std::make_shared<BattleResult>();
        }
        return nullptr;
    }
};

} // namespace

StripKinds& StripKinds::Game() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static GameStripKinds kinds;
    return kinds;
}
