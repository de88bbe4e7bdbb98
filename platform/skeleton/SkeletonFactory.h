#pragma once

#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TextureAtlas.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Holds skeleton data and builds live skeletons by name. Packs handed in are parsed a few per
/// `advance()`, so loading spreads over frames; the loaded fraction and a completion report
/// follow the queue. A pack that fails is reported by its name and skipped; the rest loads.
class SkeletonFactory {
public:
    using CompleteListener = std::function<void()>;
    using ErrorListener = std::function<void(const std::string& pack, const std::string& message)>;

    /// `textureScale` atlas pixels make one skeleton unit.
    explicit SkeletonFactory(double textureScale);

    double textureScale() const { return m_textureScale; }

    /// Queues the pack file `path` (its picture lies beside it) under `packName` (the file's
    /// stem when empty).
    void addPackFile(const std::filesystem::path& path, std::string packName = {});
    /// Queues a pack given as JSON text; its picture is looked up in `imageFolder`.
    void addPackData(std::string json, std::string packName, std::filesystem::path imageFolder);
    /// Parses up to `packsPerAdvance()` queued packs; reports completion when the queue has run
    /// empty. The application calls it once per frame.
    void advance();
    int packsPerAdvance() const { return m_packsPerAdvance; }
    void setPacksPerAdvance(int packs) { m_packsPerAdvance = packs > 0 ? packs : 1; }

    /// The fraction of the packs handed in that have been parsed (failed ones count as
    /// parsed); exactly 1 when all are, and when none were handed in.
    double GetQueLoaded() const;
    /// Called from `advance()` each time the queue runs empty after packs were handed in.
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }
    /// Called for every pack or description that fails (a line goes to the log as well).
    void setErrorListener(ErrorListener listener) { m_onError = std::move(listener); }

    /// Adds the skeletons of a skeleton description file (one skeleton object, or
    /// `{ "skeletons": [...] }`) under `name`; their pictures come from the atlas of the same
    /// name. False (and an error report) when it cannot be read.
    bool addSkeletonData(const std::filesystem::path& description, const std::string& name);
    /// The same, from JSON text.
    bool addSkeletonDataText(std::string_view json, const std::string& name);
    /// Adds the atlas of picture file `picture` described by the atlas description file
    /// `description` under `name`. False (and an error report) when it cannot be read.
    bool addTextureAtlas(const std::filesystem::path& picture,
                         const std::filesystem::path& description, const std::string& name);

    /// A new skeleton called `skeletonName` with its nested skeletons, on its default animation;
    /// none for a name this factory does not hold.
    ArmaturePtr buildArmature(const std::string& skeletonName) const;
    bool hasSkeleton(const std::string& skeletonName) const;
    /// The atlas pages decoded so far.
    std::vector<std::shared_ptr<TexturePage>> pages() const;
    /// Every skeleton name held, ascending.
    std::vector<std::string> skeletonNames() const;

private:
    struct QueuedPack {
        std::string name;
        std::string json;
        std::filesystem::path file;
        std::filesystem::path imageFolder;
    };
    struct Entry {
        std::shared_ptr<const SkeletonData> data;
        std::string dataName;
    };

    void parsePack(const QueuedPack& pack);
    void report(const std::string& source, const std::string& message) const;
    void addSkeletons(std::vector<SkeletonData> skeletons, const std::string& dataName);
    ArmaturePtr build(const std::string& skeletonName, int depth) const;

    double m_textureScale;
    int m_packsPerAdvance = 2;
    std::deque<QueuedPack> m_queue;
    std::size_t m_handedIn = 0;
    std::size_t m_parsed = 0;
    bool m_completionDue = false;
    CompleteListener m_onComplete;
    ErrorListener m_onError;
    std::map<std::string, Entry> m_skeletons;
    std::map<std::string, std::shared_ptr<const TextureAtlas>> m_atlases;
};

} // namespace platform
