/*
 * Decodes a whole GIF into memory with giflib, then turns each saved image's palette indices into
 * opaque RGBA pixels. Frames are not composed onto the logical screen: each keeps its own size,
 * and its offset, disposal and transparent index are not applied. Once the file is open, every way
 * out closes the giflib handle first.
 */
#include "gif_file.h"

#include <gif_lib.h>

namespace ktest {

std::optional<GifFile> ReadGif(const std::filesystem::path &file, std::string *failure) {
    auto fail = [&](const char *why) -> std::optional<GifFile> {
        if (failure) *failure = why ? why : "unknown giflib error";
        return std::nullopt;
    };
    int err = 0;
    GifFileType *gif = DGifOpenFileName(file.c_str(), &err);
    if (!gif) return fail(GifErrorString(err));
    if (DGifSlurp(gif) != GIF_OK) {
        // Taken before the close, which frees gif and the error code in it.
        const char *why = GifErrorString(gif->Error);
        DGifCloseFile(gif, &err);
        return fail(why);
    }
    GifFile out;
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; i++) {
        const SavedImage &image = gif->SavedImages[i];
        const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!map) {
            DGifCloseFile(gif, &err);
            return fail("a frame without a palette");
        }
        GifFrame frame;
        frame.pixels = Pixels(image.ImageDesc.Width, image.ImageDesc.Height);
        for (int y = 0; y < frame.pixels.height; y++)
            for (int x = 0; x < frame.pixels.width; x++) {
                const GifColorType c = map->Colors[image.RasterBits[y * frame.pixels.width + x]];
                frame.pixels.Set(x, y, Color{c.Red, c.Green, c.Blue, 255});
            }
        GraphicsControlBlock gcb{};
        // Without a control block this fails and delayCs stays unset, so a missing delay differs
        // from a delay of 0.
        if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK) frame.delayCs = gcb.DelayTime;
        out.frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, &err);
    return out;
}

}  // namespace ktest
