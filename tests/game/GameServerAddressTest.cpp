// Where the game server is: the settings' keys, written back when missing, and the address
// given for one run.

#include "network/GameServerAddress.h"

#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Checks how GameServerAddress::Load combines three sources: the stored settings, an address given
// for one run, and built-in defaults. The fixture opens a fresh settings object on disk, the tests
// fill it and call Load, then compare the address, the log and what the settings hold afterwards.
// The run's own address wins over the settings, and an unusable port becomes the default with a
// log entry while the host is kept.
class GameServerAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs side by side out of each other's folder; leftovers
        // under the same name are removed before the storage opens.
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("server-address-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        m_storage = std::make_unique<platform::Storage>(m_folder);
        m_settings = m_storage->open("Fletchwyn_services");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
    std::unique_ptr<platform::Storage> m_storage;
    std::shared_ptr<platform::KeyValueObject> m_settings;
    std::vector<std::string> m_log;
};

TEST_F(GameServerAddressTest, MissingKeysGetTheDefaultsWrittenBack) {
    const GameServerAddress address = GameServerAddress::Load(m_settings.get(), "", m_log);
    EXPECT_EQ(address.host, "127.0.0.1");
    EXPECT_EQ(address.port, 16567);
    EXPECT_EQ(m_settings->getString(GameServerAddress::HOST_KEY), "127.0.0.1");
    EXPECT_EQ(m_settings->getInt(GameServerAddress::PORT_KEY), 16567);
    // Not dirty means that Load also saved the defaults it set. Missing keys are normal on a first
    // start, so nothing is logged.
    EXPECT_FALSE(m_settings->isDirty());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(GameServerAddressTest, SettingsThenTheRunsOwnAddressWithBadPortsFallingBack) {
    struct Case {
        const char* host;
        int port;
        const char* override;
        const char* expectedHost;
        int expectedPort;
        bool logged;
    };
    // 70000 and 99999 lie above 65535, the highest port number, and 0 is refused as well. A bad
    // port in the run's address falls back to 16567, not to the settings' valid 4000. In the last
    // row the host key exists but is empty, and it stays empty: the default is for a missing key.
    const Case cases[] = {
        {"10.0.0.2", 4000, "", "10.0.0.2", 4000, false},
        {"10.0.0.2", 70000, "", "10.0.0.2", 16567, true},
        {"10.0.0.2", 0, "", "10.0.0.2", 16567, true},
        {"10.0.0.2", 4000, "127.0.0.5:5000", "127.0.0.5", 5000, false},
        {"10.0.0.2", 4000, "127.0.0.5:port", "127.0.0.5", 16567, true},
        {"10.0.0.2", 4000, "127.0.0.5:99999", "127.0.0.5", 16567, true},
        {"", 4000, "", "", 4000, false},
    };
    for (const Case& c : cases) {
        m_settings->setString(GameServerAddress::HOST_KEY, c.host);
        m_settings->setInt(GameServerAddress::PORT_KEY, c.port);
        // The log is shared by the rows, so an earlier row's entry would otherwise count for this
        // one.
        m_log.clear();
        const GameServerAddress address =
            GameServerAddress::Load(m_settings.get(), c.override, m_log);
        EXPECT_EQ(address.host, c.expectedHost) << c.override << " " << c.port;
        EXPECT_EQ(address.port, c.expectedPort) << c.override << " " << c.port;
        EXPECT_EQ(!m_log.empty(), c.logged) << c.override << " " << c.port;
        // A bad setting is left for the player to mend, not overwritten.
        EXPECT_EQ(m_settings->getInt(GameServerAddress::PORT_KEY), c.port);
    }
}

} // namespace
