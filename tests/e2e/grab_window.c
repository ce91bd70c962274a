/* Copies what a window shows on the X server into a binary PPM file, without sending the
 * window any input (unlike the game's F12, whose key press also starts play on the title).
 * Usage: grab_window WINDOW_ID OUTPUT.ppm */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

static int Shift(unsigned long mask)
{
    int s = 0;
    while (mask && !(mask & 1)) { mask >>= 1; s++; }
    return s;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s WINDOW_ID OUTPUT.ppm\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "grab_window: cannot open display\n");
        return 1;
    }
    Window window = (Window)strtoul(argv[1], NULL, 0);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    XImage *image = XGetImage(display, window, 0, 0, (unsigned)attributes.width,
                              (unsigned)attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        fprintf(stderr, "grab_window: cannot read the window\n");
        return 1;
    }
    FILE *out = fopen(argv[2], "wb");
    if (!out) return 1;
    fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++) {
            unsigned long p = XGetPixel(image, x, y);
            unsigned char rgb[3] = { (unsigned char)((p & image->red_mask) >> rs),
                                     (unsigned char)((p & image->green_mask) >> gs),
                                     (unsigned char)((p & image->blue_mask) >> bs) };
            fwrite(rgb, 1, 3, out);
        }
    fclose(out);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
