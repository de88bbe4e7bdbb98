#include "DisplayTestSupport.h"
#include "support/JpegFacts.h"

#include "platform/assets/TextureStore.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Mesh.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/BitmapIo.h"
#include "platform/render/Renderer.h"
#include "platform/render/TtfFontLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;
using displaytest::picture;
using displaytest::solidPage;

namespace {

// A software renderer drawing into a plain surface: real rendering, no window.
class RenderSceneTest : public ::testing::Test {
protected:
    void SetUp() override { makeTarget(400, 300); }
    // Takes the layers down in the reverse of the order they were built, because each one uses the
    // one below. The font library is global, so it is cleared here to keep one test's faces out of
    // the next.
    void TearDown() override {
        m_renderer.reset();
        SDL_DestroyRenderer(m_sdl);
        SDL_FreeSurface(m_surface);
        setFontLibrary(nullptr);
    }
    // Overwrites the surface and renderer pointers without freeing what they held, so a test that
    // wants another size has to call TearDown first.
    void makeTarget(int w, int h) {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(m_surface, nullptr);
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_sdl, nullptr) << SDL_GetError();
        m_renderer = std::make_unique<Renderer>(m_sdl);
    }
    // The pixels are read straight after rendering, so the bitmap shows this stage and not a later
    // one.
    Bitmap draw(Stage& stage) {
        m_renderer->render(stage);
        return m_renderer->readPixels();
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

// Colour of a pixel as 0xRRGGBB, ignoring alpha.
std::uint32_t rgb(const Bitmap& b, int x, int y) {
    // pixel has red in the top byte and alpha in the lowest, so opaque green 0x00FF00FF becomes
    // 0x00FF00.
    return b.pixel(x, y) >> 8;
}

::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 3) {
    // Channels are compared one by one, because as whole numbers a difference of 1 in red would
    // count as 65536.
    for (int shift : {16, 8, 0}) {
        const int g = static_cast<int>((got >> shift) & 0xFF);
        const int w = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(g - w) > tolerance) {
            return ::testing::AssertionFailure()
                   << std::hex << "got 0x" << got << ", want 0x" << want;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(RenderSceneTest, SceneOfQuadsPicturesAndText) {
    auto fonts = std::make_shared<TtfFontLibrary>();
    fonts->addFace("Arial", false,
                   "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    setFontLibrary(fonts);

    // A 200 x 100 stage in a 400 x 300 target: scale 2, bars of 50 px above and below.
    Stage stage(200, 100);
    stage.root().addChild(std::make_shared<Quad>(200, 100, 0xFF0000));
    // Page colours carry alpha in their low byte, unlike the 0xRRGGBB colours of quads, so this is
    // opaque green.
    auto green = std::make_shared<Image>(picture(solidPage(16, 16, 0x00FF00FF), {0, 0, 16, 16}));
    green->setPosition(10, 10);
    stage.root().addChild(green);
    auto veil = std::make_shared<Quad>(20, 20, 0x0000FF);
    veil->setPosition(50, 10);
    veil->setAlpha(0.5f);
    stage.root().addChild(veil);
    auto greyed = std::make_shared<Image>(picture(solidPage(8, 8, 0xFF0000FF), {0, 0, 8, 8}));
    greyed->setPosition(80, 10);
    // The 8 x 8 picture now covers 16 x 16 stage units from (80, 10), which puts its centre at
    // (88, 18).
    greyed->setScale(2);
    greyed->setFilter(ColorMatrixFilter::grey());
    stage.root().addChild(greyed);
    auto glow = std::make_shared<Quad>(20, 20, 0x00FF00);
    glow->setPosition(110, 10);
    // Adding green to the red backdrop gives yellow, 0xFFFF00; with normal blending the quad would
    // come out plain green.
    glow->setBlendMode(BlendMode::Add);
    stage.root().addChild(glow);
    auto text = std::make_shared<TextField>(100, 40, "Ш Ш Ш", "Arial", 30, 0xFFFFFF);
    text->setPosition(10, 50);
    stage.root().addChild(text);
    auto cover = std::make_shared<Quad>(30, 30, 0xFFFF00);
    cover->setPosition(170, 70);
    stage.overlay().addChild(cover);

    const Bitmap b = draw(stage);
    ASSERT_EQ(b.width, 400);
    ASSERT_EQ(b.height, 300);
    EXPECT_TRUE(near(rgb(b, 200, 10), 0x000000)) << "letterbox bar";
    EXPECT_TRUE(near(rgb(b, 200, 290), 0x000000)) << "letterbox bar";
    EXPECT_TRUE(near(rgb(b, 300, 60), 0xFF0000)) << "background";
    // Stage point (18, 18) is the centre of the picture; times 2, plus the 50 px bar in y only, it
    // is target pixel (36, 86).
    EXPECT_TRUE(near(rgb(b, 2 * 18, 50 + 2 * 18), 0x00FF00)) << "picture";
    // Half blue over full red leaves about 0x80 in both channels; the wider tolerance leaves room
    // for rounding.
    EXPECT_TRUE(near(rgb(b, 2 * 60, 50 + 2 * 20), 0x800080, 4)) << "half-transparent quad";
    // 0x4F is 79, about 0.31 of 255, which is the share red has in the grey value.
    EXPECT_TRUE(near(rgb(b, 2 * 88, 50 + 2 * 18), 0x4F4F4F, 4)) << "grey filter";
    EXPECT_TRUE(near(rgb(b, 2 * 120, 50 + 2 * 20), 0xFFFF00)) << "additive blend";
    EXPECT_TRUE(near(rgb(b, 2 * 185, 50 + 2 * 85), 0xFFFF00)) << "overlay on top";
    // The text: white ink inside its box, nothing of it outside.
    int white = 0;
    // Covers exactly the 100 x 40 text box at (10, 50). Only pure white is counted, so the
    // smoothed edges of the letters are left out.
    for (int y = 50 + 2 * 50; y < 50 + 2 * 90; ++y) {
        for (int x = 2 * 10; x < 2 * 110; ++x) {
            white += rgb(b, x, y) == 0xFFFFFF;
        }
    }
    EXPECT_GT(white, 300);
    // Two pixels in from the box's corner the red backdrop still shows, so the field does not fill
    // its box.
    EXPECT_TRUE(near(rgb(b, 2 * 10 + 2, 50 + 2 * 50 + 2), 0xFF0000)) << "box corner is empty";
}

TEST_F(RenderSceneTest, TrimmedPictureKeepsItsRegistration) {
    Stage stage(400, 300);
    // 10 x 10 pixels drawn at (30, 20) inside a 100 x 100 frame.
    auto trimmed = std::make_shared<Picture>();
    trimmed->page = solidPage(10, 10, 0xFFFFFFFF);
    trimmed->region = {0, 0, 10, 10};
    trimmed->frame = {30, 20, 100, 100};
    auto image = std::make_shared<Image>(trimmed);
    image->setPosition(100, 100);
    image->setScale(2);
    stage.root().addChild(image);
    const Bitmap b = draw(stage);
    // (35, 25) is the centre of the 10 x 10 pixels placed at (30, 20). Doubled and moved by 100 it
    // is target pixel (170, 150).
    EXPECT_TRUE(near(rgb(b, 100 + 2 * 35, 100 + 2 * 25), 0xFFFFFF));
    // This point is inside the frame but outside the trimmed pixels, so nothing is drawn there.
    EXPECT_TRUE(near(rgb(b, 100 + 2 * 5, 100 + 2 * 5), 0x000000));
    // The width comes from the 100 wide frame times the scale of 2; the 10 px region would give
    // 20.
    EXPECT_FLOAT_EQ(image->width(), 200);
}

TEST_F(RenderSceneTest, MeshDrawsColouredTriangles) {
    Stage stage(400, 300);
    auto mesh = std::make_shared<Mesh>();
    // Each vertex is x, y, u, v and then red, green, blue, alpha. The two upper corners are red
    // and the two lower ones blue, so the colour fades downwards.
    mesh->vertices() = {{0, 0, 0, 0, 1, 0, 0, 1},
                        {200, 0, 0, 0, 1, 0, 0, 1},
                        {0, 200, 0, 0, 0, 0, 1, 1},
                        {200, 200, 0, 0, 0, 0, 1, 1}};
    // Four vertices in a strip make two triangles that share the edge between the second and third
    // vertex and together fill the 200 x 200 square.
    mesh->setTriangleStrip(4);
    mesh->setAlpha(0.5f);
    stage.root().addChild(mesh);
    Bitmap b = draw(stage);
    // Half of 255 over black is 0x7F. Row 2 is only about one percent of the way to blue, which
    // the tolerance of 4 covers.
    EXPECT_TRUE(near(rgb(b, 100, 2), 0x7F0000, 4)) << "top edge red at half alpha";
    EXPECT_TRUE(near(rgb(b, 100, 197), 0x00007F, 4)) << "bottom edge blue";
    EXPECT_TRUE(near(rgb(b, 300, 100), 0x000000));
    // A ribbon's opacity may come from its vertices alone.
    mesh->setInheritsAlpha(false);
    b = draw(stage);
    // The mesh's own 0.5 no longer counts, so the vertex alpha of 1 gives full red where 0x7F was
    // before.
    EXPECT_TRUE(near(rgb(b, 100, 2), 0xFF0000, 4));
}

// A greyed character is a filter on its container: every picture and quad below it, however
// deep (a nested skeleton's slots), comes out grey, and nothing beside it does.
TEST_F(RenderSceneTest, ContainerFilterGreysEverythingBelowIt) {
    Stage stage(400, 300);
    auto greyed = std::make_shared<Container>();
    greyed->setFilter(ColorMatrixFilter::grey());
    auto nested = std::make_shared<Container>();
    nested->setPosition(100, 0);
    auto picture0 = std::make_shared<Image>(picture(solidPage(8, 8, 0xFF0000FF), {0, 0, 8, 8}));
    picture0->setScale(4);
    nested->addChild(picture0);
    auto quad = std::make_shared<Quad>(32, 32, 0xFF0000);
    quad->setPosition(0, 50);
    nested->addChild(quad);
    greyed->addChild(nested);
    stage.root().addChild(greyed);
    auto beside = std::make_shared<Quad>(32, 32, 0xFF0000);
    beside->setPosition(200, 0);
    stage.root().addChild(beside);

    // The stage and the target have the same size, so positions are pixels. The picture and the
    // quad are both 32 px wide and start at x 100, which puts their centres at (116, 16) and (116,
    // 66).
    const Bitmap b = draw(stage);
    EXPECT_TRUE(near(rgb(b, 116, 16), 0x4F4F4F, 4)) << "picture two containers down";
    EXPECT_TRUE(near(rgb(b, 116, 66), 0x4F4F4F, 4)) << "quad two containers down";
    EXPECT_TRUE(near(rgb(b, 216, 16), 0xFF0000)) << "sibling of the filtered container";
}

TEST_F(RenderSceneTest, ConsecutivePicturesOfOnePageAreOneDrawCall) {
    Stage stage(400, 300);
    auto pageA = solidPage(64, 64, 0xFF0000FF, "a");
    auto pageB = solidPage(64, 64, 0x0000FFFF, "b");
    auto addPictures = [&](int count, bool alternate) {
        stage.root().removeChildren(true);
        for (int i = 0; i < count; ++i) {
            const auto& page = alternate && i % 2 ? pageB : pageA;
            auto image = std::make_shared<Image>(picture(page, {(i % 4) * 16, 0, 16, 16}));
            image->setPosition(static_cast<float>(i * 3), static_cast<float>(i * 2));
            image->setRotation(0.1f * static_cast<float>(i + 1)); // turned: triangles
            stage.root().addChild(image);
        }
    };
    addPictures(50, false);
    m_renderer->render(stage);
    EXPECT_EQ(m_renderer->stats().drawCalls, 1);
    EXPECT_EQ(m_renderer->stats().objects, 50);
    addPictures(50, true);
    m_renderer->render(stage);
    EXPECT_EQ(m_renderer->stats().drawCalls, 50);
    // Quads batch with each other; a change of blend mode starts a new batch.
    stage.root().removeChildren(true);
    for (int i = 0; i < 10; ++i) {
        stage.root().addChild(std::make_shared<Quad>(5, 5, 0x00FF00));
    }
    stage.root().childAt(9)->setBlendMode(BlendMode::Add);
    m_renderer->render(stage);
    EXPECT_EQ(m_renderer->stats().drawCalls, 2);
}

TEST_F(RenderSceneTest, TexturesAreUploadedOnceAndAgainAfterLoss) {
    Stage stage(400, 300);
    auto page = solidPage(8, 8, 0x00FF00FF);
    auto image = std::make_shared<Image>(picture(page, {0, 0, 8, 8}));
    image->setScale(10);
    stage.root().addChild(image);
    m_renderer->render(stage);
    EXPECT_EQ(m_renderer->stats().uploads, 1);
    m_renderer->render(stage);
    // The counters cover a single render, so the second frame reports 0 and not a running total of
    // 1.
    EXPECT_EQ(m_renderer->stats().uploads, 0);
    // The page still has its pixels after the loss; only the uploaded texture is given up, so the
    // next frame can restore it from the page.
    m_renderer->onContextLost();
    const Bitmap b = draw(stage);
    EXPECT_EQ(m_renderer->stats().uploads, 1);
    EXPECT_TRUE(near(rgb(b, 40, 40), 0x00FF00));
    // A page whose pixels were rebuilt (new generation) is uploaded again.
    page->invalidate();
    m_renderer->render(stage);
    EXPECT_EQ(m_renderer->stats().uploads, 1);
}

TEST_F(RenderSceneTest, PagesDropTheirPixelsOnceUploadedAndALostContextStillRestoresThem) {
    TextureStore store;
    store.enqueueFolder(std::string(FLETCHWYN_TEST_DATA) + "/textures/good");
    while (store.loading()) {
        store.pump();
    }
    ASSERT_TRUE(store.errors().empty()) << store.errors().front();
    ASSERT_GE(store.pages().size(), 2u);
    // Each page whole, fitted into the target, drawn plain and greyed (a filtered copy needs
    // the pixels again after they were dropped).
    const auto drawPages = [&] {
        std::vector<Bitmap> pictures;
        for (const auto& page : store.pages()) {
            for (const bool grey : {false, true}) {
                Stage stage(400, 300);
                auto image = std::make_shared<Image>(wholePagePicture(page));
                image->setScale(std::min(400.0f / page->width(), 300.0f / page->height()));
                image->setFilter(grey ? ColorMatrixFilter::grey() : nullptr);
                stage.root().addChild(image);
                pictures.push_back(draw(stage));
            }
        }
        return pictures;
    };
    const std::vector<Bitmap> before = drawPages();
    for (const auto& page : store.pages()) {
        EXPECT_FALSE(page->holdsPixels()) << page->name() << " is uploaded: its file has it";
    }

    m_renderer->onContextLost();
    store.restore();
    const std::vector<Bitmap> after = drawPages();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(before[i].empty());
        EXPECT_EQ(after[i].rgba, before[i].rgba);
    }
    // The pixels read back from the file are the page's own.
    const auto& page = *store.pages().front();
    ASSERT_EQ(page.pixels().size(), static_cast<std::size_t>(page.width()) * page.height() * 4);
    EXPECT_TRUE(page.holdsPixels());
}

TEST_F(RenderSceneTest, PagesWithoutAFileKeepTheirPixels) {
    Stage stage(400, 300);
    auto page = solidPage(8, 8, 0x00FF00FF);
    stage.root().addChild(std::make_shared<Image>(picture(page, {0, 0, 8, 8})));
    draw(stage);
    EXPECT_TRUE(page->holdsPixels());
}

TEST_F(RenderSceneTest, RendersIntoABitmapOfAnySize) {
    Stage stage(200, 100);
    stage.root().addChild(std::make_shared<Quad>(100, 100, 0x0000FF));
    const Bitmap b = m_renderer->renderToBitmap(stage, 100, 100);
    ASSERT_EQ(b.width, 100);
    ASSERT_EQ(b.height, 100);
    // Scale 0.5, 25 px bars; the left half of the stage is blue.
    EXPECT_TRUE(near(rgb(b, 20, 50), 0x0000FF));
    EXPECT_TRUE(near(rgb(b, 80, 50), 0x000000));
    EXPECT_TRUE(near(rgb(b, 20, 10), 0x000000));
    // The window's frame is left alone.
    const Bitmap frame = m_renderer->readPixels();
    EXPECT_EQ(frame.width, 400);

    // One object off the stage, scaled into a transparent picture.
    auto badge = std::make_shared<Container>();
    auto square = std::make_shared<Quad>(10, 10, 0x00FF00);
    square->setPosition(10, 0);
    badge->addChild(square);
    // The square spans x 10 to 20 and y 0 to 10 in the badge. Doubled, it fills x 20 to 40 of the
    // 40 x 20 bitmap, so (30, 10) is its centre and (5, 10) lies to its left.
    const Bitmap alone = m_renderer->renderObjectToBitmap(*badge, Matrix::scaling(2, 2), 40, 20);
    ASSERT_EQ(alone.width, 40);
    EXPECT_EQ(alone.pixel(30, 10), 0x00FF00FFu);
    EXPECT_EQ(alone.pixel(5, 10) & 0xFF, 0u) << "transparent where nothing is drawn";
}

TEST_F(RenderSceneTest, WritesPngAndJpeg) {
    Bitmap b;
    b.width = 4;
    b.height = 2;
    // The buffer holds four bytes per pixel, width times height times 4, and has to agree with the
    // two sizes set above.
    b.rgba.assign(4 * 2 * 4, 0);
    for (std::size_t i = 0; i < b.rgba.size(); i += 4) {
        b.rgba[i] = 200;
        b.rgba[i + 1] = 100;
        b.rgba[i + 2] = 50;
        b.rgba[i + 3] = 255;
    }
    const auto dir =
        std::filesystem::temp_directory_path() / ("fletchwyn-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const bool png : {true, false}) {
        const std::string path = (dir / (png ? "a.png" : "a.jpg")).string();
        std::string error;
        ASSERT_TRUE(png ? savePng(b, path, &error) : saveJpeg(b, path, 95, &error)) << error;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 means the byte order red, green, blue, alpha on any machine, so p[0] is red
        // whatever format the file was loaded in.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        EXPECT_EQ(rgba->w, 4);
        EXPECT_EQ(rgba->h, 2);
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels);
        // PNG keeps the values exactly, while JPEG loses a little even at quality 95 and is
        // allowed to be off by 8.
        EXPECT_NEAR(p[0], 200, png ? 0 : 8);
        EXPECT_NEAR(p[1], 100, png ? 0 : 8);
        EXPECT_NEAR(p[2], 50, png ? 0 : 8);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
    }
    // Claims 10 x 10 pixels but holds no pixel data, so saving has to fail and name the file it
    // was meant for.
    Bitmap broken;
    broken.width = 10;
    broken.height = 10;
    std::string error;
    EXPECT_FALSE(savePng(broken, (dir / "b.png").string(), &error));
    EXPECT_NE(error.find("b.png"), std::string::npos);
    // The folder in this path does not exist, and saving does not create it.
    EXPECT_FALSE(saveJpeg(b, (dir / "missing" / "c.jpg").string(), 80, &error));

    // Encoding into memory gives the bytes a file write gives, at the quality asked for.
    std::string bytes;
    ASSERT_TRUE(encodeJpeg(b, 80, bytes, &error)) << error;
    ASSERT_TRUE(saveJpeg(b, (dir / "d.jpg").string(), 80, &error)) << error;
    std::ifstream written(dir / "d.jpg", std::ios::binary);
    EXPECT_EQ(bytes, std::string(std::istreambuf_iterator<char>(written), {}));
    // The size and quality are read from the encoded bytes themselves, which shows that the 80
    // asked for reached the encoder.
    const jpegfacts::Facts facts = jpegfacts::read(bytes);
    EXPECT_EQ(facts.width, 4);
    EXPECT_EQ(facts.height, 2);
    EXPECT_EQ(facts.quality, 80);
    EXPECT_FALSE(encodeJpeg(broken, 80, bytes, &error));
    // bytes still held the earlier picture; a failed encode empties it, so a caller cannot take
    // old data for the result.
    EXPECT_TRUE(bytes.empty());
    std::filesystem::remove_all(dir);
}

namespace {

// The scene a round and its screens draw from solid quads: an opaque backdrop, bands at
// fractional places, a translucent dimming layer over a picture, an additive glow, a
// mirrored parent, and a sliver thinner than a pixel. Each quad is built either as a Quad or
// as the equivalent untextured two-triangle Mesh, the reference drawn as plain triangles.
void buildSolidScene(Stage& stage, bool asMeshes,
                     const std::shared_ptr<platform::TexturePage>& page) {
    // The return type is spelt out because the two branches return pointers to different classes.
    auto solid = [asMeshes](float w, float h, std::uint32_t color) -> DisplayObjectPtr {
        if (!asMeshes) {
            return std::make_shared<Quad>(w, h, color);
        }
        auto mesh = std::make_shared<Mesh>();
        // Mesh colours are fractions from 0 to 1, so each byte is divided by 255: 0x95 is 149 and
        // becomes about 0.584.
        const float r = static_cast<float>((color >> 16) & 0xFF) / 255.0f;
        const float g = static_cast<float>((color >> 8) & 0xFF) / 255.0f;
        const float b = static_cast<float>(color & 0xFF) / 255.0f;
        mesh->vertices() = {{0, 0, 0, 0, r, g, b, 1},
                            {w, 0, 1, 0, r, g, b, 1},
                            {w, h, 1, 1, r, g, b, 1},
                            {0, h, 0, 1, r, g, b, 1}};
        // The corners run round from the top left, and the two triangles share the diagonal from
        // corner 0 to corner 2.
        mesh->indices() = {0, 1, 2, 0, 2, 3};
        return mesh;
    };
    // Returns the object it added so that an alpha or a blend mode can be set in the same
    // statement.
    auto add = [](Container& parent, DisplayObjectPtr object, float x, float y) {
        object->setPosition(x, y);
        parent.addChild(object);
        return object;
    };
    Container& root = stage.root();
    add(root, solid(200, 100, 0x95DCFF), 0, 0);
    // 76.6 plus 23.4 is 100, so the band ends on the stage's lower edge while its top falls
    // between whole units.
    add(root, solid(200, 23.4f, 0x6B4A2B), 0, 76.6f);
    add(root, solid(37.3f, 11.7f, 0x3FA34D), 10.35f, 20.71f);
    auto image = std::make_shared<Image>(picture(page, {0, 0, 16, 16}));
    image->setScale(2.5f);
    add(root, image, 60.2f, 30.1f);
    // Spans x 40.5 to 160.5 and y 20.25 to 80.25, so the whole 40 x 40 picture lies under it and
    // the blend runs over textured pixels too.
    add(root, solid(120, 60, 0x000000), 40.5f, 20.25f)->setAlpha(0.45f);
    add(root, solid(30, 30, 0x402010), 150.1f, 5.9f)->setBlendMode(BlendMode::Add);
    auto mirrored = std::make_shared<Container>();
    // The negative scale swaps left and right: the child's x from 3.3 to 23.3 becomes -4.95 to
    // -34.95, and with the parent at 190 it covers 155.05 to 185.05.
    mirrored->setScaleX(-1.5f);
    add(*mirrored, solid(20, 10, 0xFF00FF), 3.3f, 2.2f);
    add(root, mirrored, 190, 40);
    // At scale 2 this is 0.6 of a pixel wide, so whether it shows at all depends on where the
    // pixel centres fall, and both ways of drawing must agree on that.
    add(root, solid(0.3f, 50, 0xFFFFFF), 5, 5);
    // Fully transparent, so it must leave the picture unchanged in either form.
    add(root, solid(25, 25, 0x00FF00), 100, 10)->setAlpha(0);
}

} // namespace

// Unrotated solid quads go out as filled rectangles; the frame must be the one the same
// rectangles give as triangles, at any stage scale and with every blend the game uses.
TEST_F(RenderSceneTest, PicturesOnWholePixelsAreCopiedPixelForPixel) {
    // A page of varied colours and alphas, so that any shift or resampling would show.
    std::vector<std::uint8_t> pixels(32 * 32 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const auto p = static_cast<std::uint8_t>(i / 4);
        pixels[i] = static_cast<std::uint8_t>(p * 7);
        pixels[i + 1] = static_cast<std::uint8_t>(p * 13);
        pixels[i + 2] = static_cast<std::uint8_t>(255 - p);
        pixels[i + 3] = static_cast<std::uint8_t>(p % 3 == 0 ? 255 : p);
    }
    auto page = std::make_shared<TexturePage>("varied", 32, 32, pixels);
    // Plain, faded, tinted and added pictures at whole positions, and one half a pixel off.
    Stage stage(400, 300);
    stage.root().addChild(std::make_shared<Quad>(400, 300, 0x336699));
    for (int i = 0; i < 5; ++i) {
        auto image = std::make_shared<Image>(picture(page, {i * 4, i * 2, 20, 18}));
        image->setPosition(20.0f + 60.0f * static_cast<float>(i) + (i == 4 ? 0.5f : 0.0f), 30);
        image->setAlpha(i == 1 ? 0.5f : 1.0f);
        image->setColor(i == 2 ? 0xFF8040 : 0xFFFFFF);
        image->setBlendMode(i == 3 ? BlendMode::Add : BlendMode::Auto);
        stage.root().addChild(image);
    }
    const Bitmap got = draw(stage);
    EXPECT_EQ(m_renderer->stats().drawCalls, 6) << "the fill, four copies, the triangles";
    EXPECT_EQ(m_renderer->stats().objects, 6);
    // Every opaque pixel of the plain picture lands on its own target pixel.
    int opaque = 0;
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 20; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * 32 + x) * 4;
            if (pixels[at + 3] != 255) {
                continue;
            }
            ++opaque;
            const std::uint32_t want = (std::uint32_t{pixels[at]} << 16) |
                                       (std::uint32_t{pixels[at + 1]} << 8) | pixels[at + 2];
            ASSERT_EQ(rgb(got, 20 + x, 30 + y), want) << x << "," << y;
        }
    }
    EXPECT_GT(opaque, 100);
    EXPECT_TRUE(near(rgb(got, 90, 40), 0x336699, 120)) << "the faded one lets the fill through";
}

// Unrotated solid quads go out as filled rectangles; the frame must be the one the same
// rectangles give as triangles, at any stage scale and with every blend the game uses.
TEST_F(RenderSceneTest, SolidQuadsDrawTheSamePixelsAsTriangles) {
    auto page = solidPage(16, 16, 0xE0C040FF);
    // The sizes give scales of 2, 1.985 and 4.8. The middle one also has bars of 12.25 px, so
    // edges that were whole numbers on the stage fall between pixels.
    for (const auto& [w, h] : {std::pair{400, 300}, std::pair{397, 223}, std::pair{960, 540}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Frees the target from SetUp or from the previous size before a new one is made; the last
        // one is freed by the fixture's own TearDown after the test.
        TearDown();
        makeTarget(w, h);
        Stage quads(200, 100);
        buildSolidScene(quads, false, page);
        Stage triangles(200, 100);
        buildSolidScene(triangles, true, page);
        // Both scenes are drawn to the same surface, so the first frame has to be read out before
        // the second is drawn over it.
        const Bitmap got = draw(quads);
        const Bitmap want = draw(triangles);
        // The loop below indexes both buffers with one counter, so unequal sizes must stop the
        // test here.
        ASSERT_EQ(got.rgba.size(), want.rgba.size());
        int differing = 0;
        int worst = 0;
        for (std::size_t i = 0; i < got.rgba.size(); ++i) {
            const int d = std::abs(int(got.rgba[i]) - int(want.rgba[i]));
            differing += d != 0;
            worst = std::max(worst, d);
        }
        // No tolerance is given: one channel off by 1 fails the test. The worst difference is
        // printed to tell a rounding error from a misplaced edge.
        EXPECT_EQ(differing, 0) << "worst channel difference " << worst;
    }
}
