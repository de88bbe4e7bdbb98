#pragma once

#include <filesystem>
#include <string>

class AppHost;
namespace platform {
class Storage;
class SoundEffects;
struct ServiceSet;
} // namespace platform

/// The platform pieces the application object is built on. The program gives the real
/// runtime and the desktop services; tests give fakes. Everything referred to must outlive
/// the application object.
struct AppEnvironment {
    AppHost& host;
    /// The user data folder's key-value objects (the save, the settings).
    platform::Storage& storage;
    platform::ServiceSet& services;
    platform::SoundEffects& sounds;
    /// The application folder: texture folder, preloader pictures, skeletons, texts.
    std::filesystem::path appFolder;
    /// The diagnostic log also goes to standard error.
    bool logToStderr = false;
    /// The device's documents folder, where shared pictures are written (made when needed).
    std::filesystem::path documentsFolder;
    /// The game server's HOST:PORT for this run; empty: the address of the settings.
    std::string gameServer;
    /// Keys G, C and T credit coins, crystals and a target hit (debug builds only).
    bool debugKeys = false;
};
