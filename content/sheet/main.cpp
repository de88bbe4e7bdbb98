// contact_sheet: renders the generated content headless, through the skeleton runtime and the
// renderer, into PNG files that people can look at:
//   contact_sheet --app <app dir> --manifest <content/manifest> --out <folder>

#include "SheetContent.h"
#include "SheetPages.h"

#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/render/BitmapIo.h"
#include "platform/render/Renderer.h"
#include "platform/render/TtfFontLibrary.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Returns 0 when every page was written, 1 when the runtime did not start or a page could not be
// saved, and 2 when an argument is missing.
int main(int argc, char** argv) {
    fs::path app;
    fs::path manifest;
    fs::path out;
    // Arguments are read as pairs of name and value, so a last name without a value is not read.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        (arg == "--app" ? app : arg == "--manifest" ? manifest : out) = argv[i + 1];
    }
    if (app.empty() || manifest.empty() || out.empty()) {
        std::fprintf(stderr, "usage: contact_sheet --app DIR --manifest FILE --out DIR\n");
        return 2;
    }
    platform::RuntimeOptions options;
    options.headless = true;
    platform::Runtime runtime(options);
    std::string error;
    if (runtime.start(error) != 0) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    // This has to come before the pages are built, because the layout of the mock round depends on
    // measured text widths.
    platform::setFontLibrary(std::make_shared<platform::TtfFontLibrary>((app / "fonts").string()));

    const sheet::SheetContent content(app, manifest);
    // Content errors are reported but do not stop the run or change the exit code, so the pages
    // can still be looked at.
    for (const std::string& e : content.errors()) {
        std::fprintf(stderr, "contact_sheet: %s\n", e.c_str());
    }
    fs::create_directories(out);
    int failures = 0;
    for (sheet::NamedPage& named : sheet::makeSheetPages(content)) {
        sheet::SheetPage& page = *named.page;
        // Stage, window and bitmap all take the page's size, so one page unit becomes one pixel.
        platform::Stage stage(static_cast<float>(page.width()), static_cast<float>(page.height()));
        stage.setWindowSize(page.width(), page.height());
        stage.root().addChild(page.rootPtr());
        const platform::Bitmap bitmap =
            runtime.renderer().renderToBitmap(stage, page.width(), page.height());
        const fs::path path = out / (named.file + ".png");
        if (bitmap.empty() || !platform::savePng(bitmap, path.string(), &error)) {
            std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", path.c_str(),
                         error.c_str());
            // A page that fails is counted and the loop goes on, so the remaining pages are still
            // written.
            ++failures;
        } else {
            std::printf("contact_sheet: %s\n", path.c_str());
        }
        // The page's root is taken off before this stage goes out of scope; the page itself lives
        // until the loop ends.
        stage.root().removeChildren();
    }
    // Drops the fonts while the runtime is still alive, since `runtime` is destroyed only when
    // main returns.
    platform::setFontLibrary(nullptr);
    return failures == 0 ? 0 : 1;
}
