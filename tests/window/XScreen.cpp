/*
 * Reads an X display from outside the program that draws on it and turns what it shows into
 * numbers a test can check. Each query opens its own connection and closes it before returning, so
 * calls share no state and need no order. A screenshot goes from the root window into a Picture,
 * which is then written as a PNG or compared with another pixel by pixel.
 */
#include "tests/window/XScreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <set>

namespace fs = std::filesystem;

bool XScreen::reachable(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

int XScreen::shownWindows(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    int shown = 0;
    // Only direct children of the root are listed, so windows nested inside them don't add to the
    // count.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable)
                ++shown;
        }
        // Xlib allocated the list and the caller must free it; it is null when the root has no
        // children.
        if (children != nullptr)
            XFree(children);
    }
    XCloseDisplay(display);
    return shown;
}

XScreen::Picture XScreen::grab(const std::string& displayName)
{
    Picture picture;
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return picture;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image != nullptr) {
        picture.width = image->width;
        picture.height = image->height;
        picture.pixels.reserve(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
        // The mask drops bits above the 24 colour bits, so 0xFF102030 is kept as 0x102030 and
        // equal colours compare equal.
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

int XScreen::save(const Picture& picture, const std::filesystem::path& file)
{
    if (picture.pixels.empty())
        return -1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr)
        return -1;
    std::set<std::uint32_t> seen;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* source = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        // Copied row by row because the surface's pitch may be wider than the picture's width
        // times four bytes.
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, source, sizeof(std::uint32_t) * picture.width);
        // Counting stops at 64 colours, which keeps the set small; the rows are still all copied.
        for (int x = 0; x < picture.width && seen.size() < 64; ++x)
            seen.insert(source[x]);
    }
    std::error_code error;
    // An error here is not reported by itself: without the folder the PNG can't be written and the
    // result is -1.
    fs::create_directories(file.parent_path(), error);
    const int colours = IMG_SavePNG(surface, file.string().c_str()) == 0 ? static_cast<int>(seen.size()) : -1;
    SDL_FreeSurface(surface);
    return colours;
}

int XScreen::saveScreenshot(const std::string& displayName, const std::filesystem::path& file)
{
    return save(grab(displayName), file);
}

double XScreen::likeness(const Picture& one, const Picture& other)
{
    if (one.pixels.empty() || one.width != other.width || one.height != other.height)
        return 0.0;
    std::size_t alike = 0;
    // Two 2x2 pictures that differ in one pixel give 3 / 4 = 0.75.
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        alike += one.pixels[i] == other.pixels[i] ? 1 : 0;
    return static_cast<double>(alike) / static_cast<double>(one.pixels.size());
}
