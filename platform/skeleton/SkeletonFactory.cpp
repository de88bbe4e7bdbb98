#include "platform/skeleton/SkeletonFactory.h"

#include "platform/assets/ImageFile.h"
#include "platform/skeleton/SkeletonFormatError.h"
#include "platform/skeleton/SkeletonParser.h"
#include "platform/util/RegularFile.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>

namespace platform {

namespace {

/// Packs we make are a few hundred kilobytes; anything far larger is not ours.
constexpr std::size_t maxDescriptionBytes = 64u * 1024u * 1024u;
/// Nesting deeper than this can only be a loop of skeletons showing each other.
constexpr int maxNestingDepth = 8;

// Both kinds of read failure become SkeletonFormatError, so callers handle an unreadable file just
// like malformed content.
std::string readTextFile(const std::filesystem::path& path) {
    auto file = RegularFile::read(path, maxDescriptionBytes);
    if (file.status == RegularFile::Status::TooLarge) {
        throw SkeletonFormatError("'" + path.string() + "' is too large");
    }
    if (file.status != RegularFile::Status::Ok) {
        throw SkeletonFormatError("cannot read '" + path.string() + "' (" + file.error + ")");
    }
    return std::move(file.bytes);
}

std::shared_ptr<TexturePage> decodePicture(const std::filesystem::path& path,
                                           const std::string& pageName) {
    std::string error;
    auto page = ImageFile::decode(path.string(), pageName, error);
    if (!page) {
        throw SkeletonFormatError(error);
    }
    return page;
}

} // namespace

std::vector<std::shared_ptr<TexturePage>> SkeletonFactory::pages() const {
    std::vector<std::shared_ptr<TexturePage>> result;
    for (const auto& [name, atlas] : m_atlases) {
        result.push_back(atlas->page());
    }
    return result;
}

SkeletonFactory::SkeletonFactory(double textureScale)
    : m_textureScale(textureScale > 0 ? textureScale : 1) {}

void SkeletonFactory::addPackFile(const std::filesystem::path& path, std::string packName) {
    QueuedPack pack;
    // With no name given, "packs/hero.json" becomes "hero". Only the path is stored: the file is
    // read when the pack's turn comes, so it must still be there then.
    pack.name = packName.empty() ? path.stem().string() : std::move(packName);
    pack.file = path;
    pack.imageFolder = path.parent_path();
    m_queue.push_back(std::move(pack));
    ++m_handedIn;
    m_completionDue = true;
}

void SkeletonFactory::addPackData(std::string json, std::string packName,
                                  std::filesystem::path imageFolder) {
    // `file` stays empty, which is how `parsePack` knows to use the JSON text instead of reading
    // from disk.
    QueuedPack pack;
    pack.name = std::move(packName);
    pack.json = std::move(json);
    pack.imageFolder = std::move(imageFolder);
    m_queue.push_back(std::move(pack));
    ++m_handedIn;
    m_completionDue = true;
}

// Both counts run over the factory's whole life and are not reset. After 4 packs are parsed,
// queueing 4 more drops the result from 1 to 4 / 8 = 0.5. The zero test also avoids dividing 0 by
// 0.
double SkeletonFactory::GetQueLoaded() const {
    if (m_handedIn == 0 || m_parsed >= m_handedIn) {
        return 1.0;
    }
    return static_cast<double>(m_parsed) / static_cast<double>(m_handedIn);
}

void SkeletonFactory::advance() {
    // Five queued packs at the default of 2 per call take three calls (2, 2, 1), and completion is
    // reported in the third.
    for (int i = 0; i < m_packsPerAdvance && !m_queue.empty(); ++i) {
        // The pack leaves the queue before it is parsed, because a failure calls the error
        // listener, which may queue more packs.
        const QueuedPack pack = std::move(m_queue.front());
        m_queue.pop_front();
        parsePack(pack);
        ++m_parsed;
    }
    if (m_queue.empty() && m_completionDue) {
        // Cleared before the call, so packs queued by the listener set it again and get a
        // completion of their own.
        m_completionDue = false;
        // A copy: the listener may replace itself.
        const CompleteListener listener = m_onComplete;
        if (listener) {
            listener();
        }
    }
}

void SkeletonFactory::report(const std::string& source, const std::string& message) const {
    std::fprintf(stderr, "skeleton factory: '%s': %s\n", source.c_str(), message.c_str());
    if (m_onError) {
        m_onError(source, message);
    }
}

namespace {

/// Throws when a slot of `skeletons` names a skeleton that neither the pack nor `known` holds,
/// or when the pack's skeletons nest each other in a loop.
void checkNesting(const std::vector<SkeletonData>& skeletons,
                  const std::function<bool(const std::string&)>& known) {
    // The pointers lead into `skeletons`, which must not change during the check. For a repeated
    // name the later skeleton takes the entry, as it does in `addSkeletons`.
    std::map<std::string, const SkeletonData*> inPack;
    for (const auto& s : skeletons) {
        inPack[s.name] = &s;
    }
    for (const auto& s : skeletons) {
        for (const auto& slot : s.slots) {
            if (!slot.skeleton.empty() && inPack.count(slot.skeleton) == 0 &&
                !known(slot.skeleton)) {
                throw SkeletonFormatError("skeleton '" + s.name + "', slot '" + slot.name +
                                          "': names a missing nested skeleton '" + slot.skeleton +
                                          "'");
            }
        }
    }
    // Depth-first walk over the pack's own nesting; a skeleton met again on the path is a loop.
    std::set<std::string> done;
    // A std::function, since the lambda has to call itself. If A shows B and B shows A, the path
    // grows to {A, B}, then inserting A again fails and throws. `done` holds skeletons whose whole
    // nesting has been cleared, so one shown by many slots is walked once.
    std::function<void(const SkeletonData&, std::set<std::string>&)> walk =
        [&](const SkeletonData& s, std::set<std::string>& path) {
            if (done.count(s.name) != 0) {
                return;
            }
            if (!path.insert(s.name).second) {
                throw SkeletonFormatError("skeleton '" + s.name + "' contains itself");
            }
            for (const auto& slot : s.slots) {
                // Only skeletons of this pack are followed. A nested name that the factory already
                // holds ends the walk here; the depth limit in `build` bounds nesting that runs
                // through those.
                auto it = inPack.find(slot.skeleton);
                if (it != inPack.end()) {
                    walk(*it->second, path);
                }
            }
            path.erase(s.name);
            done.insert(s.name);
        };
    for (const auto& s : skeletons) {
        std::set<std::string> path;
        walk(s, path);
    }
}

void checkPictures(const std::vector<SkeletonData>& skeletons, const AtlasDescription& atlas) {
    std::set<std::string> pictures;
    for (const auto& entry : atlas.entries) {
        pictures.insert(entry.name);
    }
    for (const auto& s : skeletons) {
        for (const auto& slot : s.slots) {
            // Slots without a picture name, such as those that show a nested skeleton, are passed
            // over.
            if (!slot.picture.empty() && pictures.count(slot.picture) == 0) {
                throw SkeletonFormatError("skeleton '" + s.name + "', slot '" + slot.name +
                                          "': names a missing picture '" + slot.picture + "'");
            }
        }
    }
}

} // namespace

// Everything that can raise a format error runs before either map is touched, so a pack refused
// for one leaves the skeletons and atlases held so far as they were.
void SkeletonFactory::parsePack(const QueuedPack& pack) {
    try {
        const std::string text = pack.file.empty() ? pack.json : readTextFile(pack.file);
        SkeletonParser::Pack parsed = SkeletonParser::parsePack(text);
        checkPictures(parsed.skeletons, parsed.atlas);
        // Nested names may also come from data added earlier, so a pack that relies on another
        // must be queued after it.
        checkNesting(parsed.skeletons,
                     [this](const std::string& name) { return hasSkeleton(name); });
        auto page = decodePicture(pack.imageFolder / parsed.atlas.image, pack.name);
        auto atlas = std::make_shared<const TextureAtlas>(std::move(page), parsed.atlas);
        m_atlases[pack.name] = std::move(atlas);
        addSkeletons(std::move(parsed.skeletons), pack.name);
    } catch (const SkeletonFormatError& e) {
        report(pack.name, e.what());
    }
}

void SkeletonFactory::addSkeletons(std::vector<SkeletonData> skeletons,
                                   const std::string& dataName) {
    for (auto& skeleton : skeletons) {
        // Copied first, because the skeleton is moved from in the next statement, which still
        // needs the name as its key. A skeleton already held under that name is replaced.
        std::string name = skeleton.name;
        m_skeletons[name] = {std::make_shared<const SkeletonData>(std::move(skeleton)), dataName};
    }
}

bool SkeletonFactory::addSkeletonData(const std::filesystem::path& description,
                                      const std::string& name) {
    try {
        // The text version catches and reports its own format errors, so the handler below sees
        // only read failures and nothing is reported twice.
        return addSkeletonDataText(readTextFile(description), name);
    } catch (const SkeletonFormatError& e) {
        report(name, e.what());
        return false;
    }
}

bool SkeletonFactory::addSkeletonDataText(std::string_view json, const std::string& name) {
    try {
        auto skeletons = SkeletonParser::parseDescription(json);
        // Only nesting is checked here. Pictures are looked up in `build`, which reports the ones
        // it cannot find.
        checkNesting(skeletons, [this](const std::string& n) { return hasSkeleton(n); });
        addSkeletons(std::move(skeletons), name);
        return true;
    } catch (const SkeletonFormatError& e) {
        report(name, e.what());
        return false;
    }
}

bool SkeletonFactory::addTextureAtlas(const std::filesystem::path& picture,
                                      const std::filesystem::path& description,
                                      const std::string& name) {
    try {
        const AtlasDescription atlas = SkeletonParser::parseAtlas(readTextFile(description));
        // The right side of an assignment is evaluated first, so a failed decode leaves no null
        // atlas under `name`, which `build` would dereference.
        m_atlases[name] = std::make_shared<const TextureAtlas>(decodePicture(picture, name), atlas);
        return true;
    } catch (const SkeletonFormatError& e) {
        report(name, e.what());
        return false;
    }
}

bool SkeletonFactory::hasSkeleton(const std::string& skeletonName) const {
    return m_skeletons.count(skeletonName) != 0;
}

std::vector<std::string> SkeletonFactory::skeletonNames() const {
    std::vector<std::string> names;
    names.reserve(m_skeletons.size());
    for (const auto& [name, entry] : m_skeletons) {
        names.push_back(name);
    }
    return names;
}

ArmaturePtr SkeletonFactory::buildArmature(const std::string& skeletonName) const {
    return build(skeletonName, 0);
}

// Calls itself for nested skeletons, with `depth` counting from 0 at the top. A skeleton at depth
// 8 is still built but its own nested slots are refused, so at most nine levels exist.
ArmaturePtr SkeletonFactory::build(const std::string& skeletonName, int depth) const {
    const auto it = m_skeletons.find(skeletonName);
    if (it == m_skeletons.end()) {
        return nullptr;
    }
    const Entry& entry = it->second;
    const auto atlas = m_atlases.find(entry.dataName);
    // One element per slot, at the same index. A slot that cannot be filled is reported and left
    // empty, and the rest of the skeleton is still built.
    std::vector<SlotContent> contents(entry.data->slots.size());
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const SlotData& slot = entry.data->slots[i];
        // A nested skeleton takes precedence: when a slot names both, its picture is not looked
        // up.
        if (!slot.skeleton.empty()) {
            if (depth >= maxNestingDepth) {
                report(entry.dataName, "skeleton '" + skeletonName + "' nests too deeply");
                continue;
            }
            contents[i].child = build(slot.skeleton, depth + 1);
            if (!contents[i].child) {
                report(entry.dataName, "skeleton '" + skeletonName + "', slot '" + slot.name +
                                           "': no nested skeleton '" + slot.skeleton + "'");
            }
        } else {
            // With no atlas under the data name, each picture slot is reported as missing instead
            // of the whole build failing.
            contents[i].picture =
                atlas != m_atlases.end() ? atlas->second->find(slot.picture) : nullptr;
            if (!contents[i].picture) {
                report(entry.dataName, "skeleton '" + skeletonName + "', slot '" + slot.name +
                                           "': no picture '" + slot.picture + "'");
            }
        }
    }
    return Armature::create(entry.data, std::move(contents), m_textureScale);
}

} // namespace platform
