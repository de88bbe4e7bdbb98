#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/GamesService.h"
#include "platform/services/PushService.h"
#include "platform/services/RatingPrompt.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/Sharing.h"

#include <functional>
#include <memory>

namespace platform {

class Stage;
class Storage;
class FakeGamesService;
class FakePushService;
class FakeRewardedVideo;
class RecordingAnalytics;
class RecordingRatingPrompt;
class RecordingSharing;

/// Every outside service the game uses, behind its interface.
struct ServiceSet {
    std::unique_ptr<GamesService> games;
    std::unique_ptr<PushService> push;
    std::unique_ptr<RewardedVideo> video;
    /// Null when analytics is not supported.
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RatingPrompt> rating;
    std::unique_ptr<Sharing> sharing;

    /// Delivers each service's queued events; called once per frame, between frames'
    /// work, with the frame time.
    void update(double frameSeconds);

    /// The desktop stand-ins. Their switches and the local profile live in the storage
    /// object `kSettingsObject`, scores and achievements in `kRecordsObject`; their files
    /// (push outbox, analytics log, rating log, share outbox) in `kFolder` of the
    /// storage's folder. The video is shown on `stage`'s overlay (unseen when null). Files
    /// are stamped with `wallClock` (ms since 1970; the system clock when none is given).
    static ServiceSet desktop(Storage& storage, Stage* stage,
                              std::function<double()> wallClock = {});

    static constexpr const char* kSettingsObject = "Fletchwyn_services";
    static constexpr const char* kRecordsObject = "Fletchwyn_games_records";
    static constexpr const char* kFolder = "services";
};

/// Fakes for tests, with typed handles to drive and inspect them; `set` owns them.
struct FakeServices {
    ServiceSet set;
    FakeGamesService* games = nullptr;
    FakePushService* push = nullptr;
    FakeRewardedVideo* video = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingRatingPrompt* rating = nullptr;
    RecordingSharing* sharing = nullptr;

    FakeServices();
};

} // namespace platform
