#pragma once

#include <memory>

/// Takes an owned object's pictures and bodies away (`Destroy`) and then frees it; nothing
/// when there is none. The object is never used after this, so its owner forgets it at once.
template <class T> void DestroyOwned(std::unique_ptr<T>& owned) {
    if (owned) {
        owned->Destroy();
        owned.reset();
    }
}
