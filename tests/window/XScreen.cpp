#include "tests/window/XScreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

int XScreen::saveScreenshot(const std::string& displayName, const std::filesystem::path& file)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
        return -1;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    int colours = -1;
    if (image != nullptr) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGB888);
        std::set<Uint32> seen;
        for (int y = 0; y < image->height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                row[x] = static_cast<Uint32>(pixel & 0xFFFFFF);
                if (seen.size() < 64)
                    seen.insert(row[x]);
            }
        }
        fs::create_directories(file.parent_path());
        if (IMG_SavePNG(surface, file.string().c_str()) == 0)
            colours = static_cast<int>(seen.size());
        SDL_FreeSurface(surface);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return colours;
}

