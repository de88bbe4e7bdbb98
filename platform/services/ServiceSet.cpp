/*
 * Builds the service set in two forms and passes the frame tick on. The desktop form loads its
 * switches from storage first, since the constructors take them as arguments, and puts its files
 * under one folder. The test form fills the same members with fakes and keeps typed pointers to
 * them.
 */
#include "platform/services/ServiceSet.h"

#include "platform/services/DisplayVideoScreen.h"
#include "platform/services/FakeGamesService.h"
#include "platform/services/FakePushService.h"
#include "platform/services/FakeRewardedVideo.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/LocalPushService.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/services/OutboxSharing.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingRatingPrompt.h"
#include "platform/services/RecordingSharing.h"
#include "platform/services/ServiceSettings.h"
#include "platform/storage/Storage.h"

namespace platform {

// Analytics, rating and sharing get no tick. The null checks let a partly filled set be updated.
void ServiceSet::update(double frameSeconds) {
    if (games) {
        games->update();
    }
    if (push) {
        push->update();
    }
    if (video) {
        video->update(frameSeconds);
    }
}

ServiceSet ServiceSet::desktop(Storage& storage, Stage* stage, std::function<double()> wallClock) {
    // This object is shared: load() writes missing defaults into it before the games and push
    // services receive it.
    auto settingsObject = storage.open(kSettingsObject);
    auto records = storage.open(kRecordsObject);
    const ServiceSettings settings = ServiceSettings::load(*settingsObject);
    const auto folder = storage.folder() / kFolder;

    ServiceSet set;
    set.games = std::make_unique<LocalGamesService>(settings.gamesServiceSupported, settingsObject,
                                                    records);
    set.push = std::make_unique<LocalPushService>(
        settings.pushSupported, settings.notificationsAvailable, settingsObject,
        folder / "push_outbox.jsonl", std::function<std::string()>{}, std::move(wallClock));
    // Without a stage this stays null, and the video service is built all the same.
    std::unique_ptr<VideoScreen> screen;
    if (stage != nullptr) {
        screen = std::make_unique<DisplayVideoScreen>(*stage);
    }
    set.video = std::make_unique<LocalRewardedVideo>(std::move(screen), settings.videoSeconds);
    // Only analytics is left null when switched off, so its users must check; games, push and
    // rating are built anyway and are told their switch.
    if (settings.analyticsSupported) {
        set.analytics = std::make_unique<RecordingAnalytics>(folder / "analytics.jsonl");
    }
    set.rating =
        std::make_unique<RecordingRatingPrompt>(settings.ratingSupported, folder / "rating.jsonl");
    set.sharing = std::make_unique<OutboxSharing>(folder / "share_outbox");
    return set;
}

FakeServices::FakeServices() {
    auto fakeGames = std::make_unique<FakeGamesService>();
    auto fakePush = std::make_unique<FakePushService>();
    auto fakeVideo = std::make_unique<FakeRewardedVideo>();
    auto fakeAnalytics = std::make_unique<RecordingAnalytics>();
    auto fakeRating = std::make_unique<RecordingRatingPrompt>(true);
    auto fakeSharing = std::make_unique<RecordingSharing>();
    // Take the raw pointers before the moves, which leave the local owners null. The objects keep
    // their addresses, so the handles hold until set replaces or destroys them.
    games = fakeGames.get();
    push = fakePush.get();
    video = fakeVideo.get();
    analytics = fakeAnalytics.get();
    rating = fakeRating.get();
    sharing = fakeSharing.get();
    set.games = std::move(fakeGames);
    set.push = std::move(fakePush);
    set.video = std::move(fakeVideo);
    set.analytics = std::move(fakeAnalytics);
    set.rating = std::move(fakeRating);
    set.sharing = std::move(fakeSharing);
}

} // namespace platform
