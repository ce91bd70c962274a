/* A C program on the installed library: writes a 2x2 PNG and decodes it again, which needs the
 * library's own dependencies (the PNG codecs, and SDL and OpenGL behind the capture module) on
 * the link line. Prints the header's version and what came back. */
#include <raylib.h>

#include <stdio.h>
#include <stdlib.h>

int main(void) {
    SetTraceLogLevel(LOG_WARNING);
    unsigned char pixels[2 * 2 * 4] = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255};
    Image image = {pixels, 2, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    if (!ExportImage(image, "probe.png")) return 1;

    FILE *file = fopen("probe.png", "rb");
    if (!file) return 1;
    unsigned char bytes[4096];
    int size = (int)fread(bytes, 1, sizeof bytes, file);
    fclose(file);

    Image back = LoadImageFromMemory(".png", bytes, size);
    if (!back.data) return 1;
    ImageFormat(&back, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const unsigned char *p = (const unsigned char *)back.data;
    printf("raylib %s: %dx%d, last pixel %d %d %d\n", RAYLIB_VERSION, back.width, back.height,
           p[(back.width * back.height - 1) * 4], p[(back.width * back.height - 1) * 4 + 1],
           p[(back.width * back.height - 1) * 4 + 2]);
    UnloadImage(back);
    return 0;
}
