#pragma once

// A game hub on a plain root container, with the generated texture folder in the display
// root's texture store, so that field objects find their pictures. The folder is loaded
// once per test program.

#include "SpineTestField.h"

#include "gameplay/Root.h"

#include "platform/assets/TextureStore.h"
#include "platform/util/Random.h"

#include <memory>

class FieldWithContent : public SpineTestField {
protected:
    static platform::TextureStore& Textures() {
        static std::unique_ptr<platform::TextureStore> store = [] {
            auto loaded = std::make_unique<platform::TextureStore>();
            loaded->setPagesPerPump(64);
            loaded->enqueueFolder(std::string(FLETCHWYN_APP_DIR) + "/textures_pc");
            while (loaded->loading()) {
                loaded->pump();
            }
            return loaded;
        }();
        return *store;
    }

    void SetUp() override {
        ASSERT_FALSE(Textures().pages().empty()) << "generated texture folder missing";
        m_previousAssets = Root::sAssets;
        Root::sAssets = &Textures();
        platform::Random::shared().reseed(1234);
        SpineTestField::SetUp();
    }
    void TearDown() override {
        SpineTestField::TearDown();
        Root::sAssets = m_previousAssets;
    }

private:
    platform::TextureStore* m_previousAssets = nullptr;
};
