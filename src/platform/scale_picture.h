// Showing the 640 x 480 picture in a window drawn in software: its pixels scaled by whole
// numbers into the window's own surface, part by part.
#pragma once
#include <SDL.h>

#include "platform/letterbox.h"

// The window pixels that show picture `area` placed by `box`, within a window of that size.
SDL_Rect ScaledArea(const Letterbox& box, const SDL_Rect& area, int windowWidth, int windowHeight);
// Copies picture `area` of `from` into `to` at `box`'s place and scale, within `to`: plain copies
// of whole pixels when both have the same 32-bit format, else through SDL's scaled blit.
void ScalePicture(const SDL_Surface* from, SDL_Surface* to, const Letterbox& box,
                  const SDL_Rect& area);
