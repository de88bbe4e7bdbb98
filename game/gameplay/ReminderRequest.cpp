/*
 * Gathers the fields of one push request and returns them as JSON; nothing is sent here.
 */
#include "gameplay/ReminderRequest.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/DataBase.h"
#include "TextLocalized/TextManager.h"

#include "platform/services/DueTime.h"
#include "platform/services/PushRequest.h"

std::string ReminderRequest::Build(std::string_view textKey, double dueMs) {
    platform::PushRequest request;
    request.appId = Scaffold_Mobile::ONESIGNAL_APP_ID;
    // Each language is asked for by name, so the player's current choice plays no part.
    request.contents = {{"en", DataBase::getLocalizedText(textKey, TextManager::EN)},
                        {"ru", DataBase::getLocalizedText(textKey, TextManager::RU)},
                        {"ua", DataBase::getLocalizedText(textKey, TextManager::UA)}};
    // Read at build time: a token registered later does not reach this text.
    request.playerIds = {Scaffold_Mobile::GetOneSignalPlayerId()};
    request.sendAfter = platform::formatLocalDueTime(dueMs);
    return request.toJson();
}
