/*
 * Puts a banner's eight values on the wire and takes them back in the same order, four single
 * bytes and then four 32-bit colours, 20 bytes in all; a body that ends early shows only in the
 * reader's `ok`, which the caller must check.
 */
#include "network/codec/BannerLook.h"

#include "network/codec/PacketReader.h"
#include "network/codec/PacketWriter.h"

void BannerLook::write(PacketWriter& out) const {
    out.writeByte(decoFrame).writeByte(iconFrame).writeByte(outerFrame).writeByte(holderId);
    out.writeUnsignedInt(bgColor)
        .writeUnsignedInt(bgDecoColor)
        .writeUnsignedInt(iconColor)
        .writeUnsignedInt(outerColor);
}

BannerLook BannerLook::read(PacketReader& in) {
    BannerLook look;
    look.decoFrame = in.readUnsignedByte();
    look.iconFrame = in.readUnsignedByte();
    look.outerFrame = in.readUnsignedByte();
    look.holderId = in.readUnsignedByte();
    look.bgColor = in.readUnsignedInt();
    look.bgDecoColor = in.readUnsignedInt();
    look.iconColor = in.readUnsignedInt();
    look.outerColor = in.readUnsignedInt();
    return look;
}
