#include "draw/Clip.h"
#include "field/FieldArt.h"
#include "field/Treasure.h"

namespace content {

void addCoinPictures(std::vector<ArtPicture>& out) {
    // Pop-ups by amount: one coin, a small stack, a heap with a gem.
    addPicture(out, "ingameCoin10000", 40, 40, [](cairo_t* cr) { treasure::coin(cr, 20, 20, 17); });
    addPicture(out, "ingameCoin20000", 52, 52, [](cairo_t* cr) {
        treasure::stackedCoin(cr, 26, 38, 18, 7);
        treasure::stackedCoin(cr, 24, 28, 18, 7);
        treasure::stackedCoin(cr, 27, 18, 18, 7);
        treasure::coin(cr, 35, 20, 13);
    });
    addPicture(out, "ingameCoin30000", 64, 64, [](cairo_t* cr) {
        treasure::stackedCoin(cr, 20, 46, 16, 6);
        treasure::stackedCoin(cr, 44, 46, 16, 6);
        treasure::stackedCoin(cr, 32, 38, 16, 6);
        treasure::coin(cr, 18, 30, 13);
        treasure::coin(cr, 45, 28, 13);
        treasure::crystal(cr, 32, 20, 15);
    });
    // The HUD draws its icons at half scale.
    addPicture(out, "coinIcon0000", 96, 96, [](cairo_t* cr) { treasure::coin(cr, 48, 48, 42); });
    addPicture(out, "crystalIcon0000", 96, 96,
               [](cairo_t* cr) { treasure::crystal(cr, 48, 50, 42); });
    // Beside the amount an opened present paid, at full scale.
    addPicture(out, "crystalIconBig0000", 160, 160,
               [](cairo_t* cr) { treasure::crystal(cr, 80, 84, 72); });
}

} // namespace content
