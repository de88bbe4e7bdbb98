// content_tool: draws, packs and synthesises the stand-in content and lays the application
// folder out:
//   content_tool --out <app dir> --texts <folder of the localisation table>
// Output is deterministic: no clock, no random seed but fixed ones.

#include "atlas/AtlasPacker.h"
#include "atlas/AtlasWriter.h"
#include "atlas/PackWriter.h"
#include "characters/CharacterArt.h"
#include "field/FieldArt.h"
#include "output/FileOutput.h"
#include "output/FontTable.h"
#include "output/TaskPool.h"
#include "pets/PetArt.h"
#include "preloader/PreloaderArt.h"
#include "sound/SoundEffects.h"
#include "sound/WavWriter.h"
#include "stadium/StadiumArt.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace content;

namespace {

struct Options {
    fs::path out;
    fs::path texts;
};

Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--texts") && i + 1 < argc) {
            (arg == "--out" ? o.out : o.texts) = argv[++i];
        } else {
            throw std::runtime_error("unknown argument \"" + arg +
                                     "\"; usage: content_tool --out DIR --texts DIR");
        }
    }
    if (o.out.empty() || o.texts.empty()) {
        throw std::runtime_error("usage: content_tool --out DIR --texts DIR");
    }
    return o;
}

/// Pictures drawn by several tasks, gathered for the texture folder.
class PictureBin {
public:
    /// Sources go to fixed slots, so packing always sees the same input order.
    void put(std::size_t slot, std::vector<ArtPicture> pictures) {
        std::lock_guard lock(m_mutex);
        if (m_parts.size() <= slot) {
            m_parts.resize(slot + 1);
        }
        m_parts[slot] = std::move(pictures);
    }
    std::vector<ArtPicture> takeAll() {
        std::vector<ArtPicture> all;
        for (auto& part : m_parts) {
            for (ArtPicture& p : part) {
                all.push_back(std::move(p));
            }
        }
        m_parts.clear();
        return all;
    }

private:
    std::mutex m_mutex;
    std::vector<std::vector<ArtPicture>> m_parts;
};

void addPackWrites(TaskPool& pool, std::vector<ArtPack> packs, const fs::path& dir) {
    for (ArtPack& pack : packs) {
        auto shared = std::make_shared<ArtPack>(std::move(pack));
        pool.add([shared, dir] { PackWriter::writePack(std::move(*shared), dir); });
    }
}

void copyTexts(const fs::path& from, const fs::path& to) {
    if (!fs::is_directory(from)) {
        std::fprintf(stderr, "content_tool: no texts folder %s; texts/ stays empty\n",
                     from.c_str());
        return;
    }
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
        if (e.is_regular_file()) {
            files::copyFile(e.path(), to / e.path().filename());
        }
    }
}

void run(const Options& o) {
    const fs::path textures = o.out / "textures_pc";
    const fs::path preloader = o.out / "preloader";
    const fs::path skeletons = o.out / "skeletons";
    const fs::path sounds = o.out / "sounds";
    const fs::path fonts = o.out / "fonts";
    const fs::path texts = o.out / "texts";
    for (const fs::path& dir : {textures, preloader, skeletons, sounds, fonts, texts}) {
        files::freshFolder(dir);
    }

    TaskPool pool;
    PictureBin bin;
    // Texture folder sources, in a fixed order.
    pool.add([&bin] { bin.put(0, makeFieldPictures()); });
    pool.add([&bin] { bin.put(1, makeCharacterStaticPictures()); });
    pool.add([&bin] { bin.put(2, makePetStaticPictures()); });
    pool.add([&bin] { bin.put(3, makeStadiumPictures()); });

    // Skeleton packs: drawn by their makers, then each written by a task of its own.
    pool.add([&pool, skeletons] { addPackWrites(pool, makeCharacterPacks(), skeletons); });
    pool.add([&pool, skeletons] { addPackWrites(pool, makePetPacks(), skeletons); });
    pool.add([&pool, skeletons] { addPackWrites(pool, makeFactory2Packs(), skeletons); });
    pool.add([&pool, skeletons] { addPackWrites(pool, makeFactory3Packs(), skeletons); });
    pool.add([skeletons] { PackWriter::writeSeparate(makeTutorMini(), skeletons, "TutorMini"); });

    pool.add([&pool, sounds] {
        for (SoundEffect& e : makeSoundEffects()) {
            auto shared = std::make_shared<SoundEffect>(std::move(e));
            pool.add(
                [shared, sounds] { writeWav(sounds / (shared->name + ".wav"), shared->samples); });
        }
    });
    pool.add([preloader] {
        for (const ArtPicture& p : makePreloaderPictures()) {
            files::writePng(preloader / (p.name + ".png"), p.surface.get());
        }
    });
    pool.add([out = o.out] { files::writePng(out / "SpectrumImage.png", makeSpectrum().get()); });
    pool.add([fonts] { copyFonts(fonts); });
    pool.add([from = o.texts, texts] { copyTexts(from, texts); });
    pool.wait();

    // The texture folder: trimmed pictures on as few pages as fit.
    AtlasPacker packer;
    packer.setTrim(true);
    std::vector<AtlasPage> pages = packer.pack(bin.takeAll(), "atlas");
    for (AtlasPage& page : pages) {
        auto shared = std::make_shared<AtlasPage>(std::move(page));
        pool.add([shared, textures] { AtlasWriter::writePage(*shared, textures); });
    }
    pool.wait();
    std::printf("content_tool: %zu texture page(s) written to %s\n", pages.size(), o.out.c_str());
}

} // namespace

/// Frees the font caches that cairo's text drawing fills, so that a leak checker sees a clean
/// exit (every drawing thread has ended by now).
void releaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

int main(int argc, char** argv) {
    int status = 0;
    try {
        const auto start = std::chrono::steady_clock::now();
        run(parseArgs(argc, argv));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("content_tool: done in %.1f s\n", took.count());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_tool: %s\n", e.what());
        status = 1;
    }
    releaseFontCaches();
    return status;
}
