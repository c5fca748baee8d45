// The application icon the desktop shows for the game: a house on a grass cell, drawn in
// vectors so the same drawing gives the PNG and the scalable SVG of the icon theme.
#pragma once
#include <cairo.h>

#include <string>

// The desktop's name for the game; the icon files are named after it.
constexpr const char* kAppId = "io.github.mirutana.Mirutana";
constexpr int kIconSize = 256;

// Draws the icon into a kIconSize square at the origin, on a transparent background.
void DrawAppIcon(cairo_t* cr);

// The icon encoded as PNG and as SVG (deterministic bytes for one cairo version).
std::string AppIconPng();
std::string AppIconSvg();
