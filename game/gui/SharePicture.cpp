/*
 * Takes a picture through three stages: JPEG bytes in memory, a file in the documents folder, then
 * the device's sharing. A failure in the first two ends the call with false, while one in the last
 * is only logged, because the result speaks for the file alone.
 */
#include "gui/SharePicture.h"

#include "Scaffold_Mobile.h"

#include "platform/render/BitmapIo.h"
#include "platform/services/ServiceSet.h"
#include "platform/storage/AtomicFile.h"

#include <filesystem>
#include <system_error>

bool SharePicture::WriteAndShare(const platform::Bitmap& picture, const std::string& fileName,
                                 const std::string& text) {
    // Whoever failed to draw the picture has logged why.
    if (picture.empty()) {
        return false;
    }
    const AppEnvironment* env = Scaffold_Mobile::Environment();
    if (env == nullptr || env->documentsFolder.empty()) {
        Scaffold_Mobile::LogS("share: no documents folder; " + fileName + " not written");
        return false;
    }
    std::string bytes;
    std::string error;
    if (!platform::encodeJpeg(picture, JPEG_QUALITY, bytes, &error)) {
        Scaffold_Mobile::LogS("share: " + error);
        return false;
    }
    const std::filesystem::path file = env->documentsFolder / fileName;
    std::error_code ec;
    // This overload reports through ec instead of throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(env->documentsFolder, ec);
    // The write is skipped when ec is set, so ec also tells which of the two messages to log.
    if (ec || !platform::AtomicFile::write(file, bytes, error)) {
        Scaffold_Mobile::LogS("share: cannot write " + file.string() + ": " +
                              (ec ? ec.message() : error));
        return false;
    }
    if (!Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API && env->services.sharing &&
        !env->services.sharing->sharePicture(file, text, text)) {
        Scaffold_Mobile::LogS("share: " + file.string() + " could not be handed over");
    }
    return true;
}
