// Every picture of the shipped content, drawn into cairo image surfaces. Drawing is fully
// deterministic: no fonts, no clock, noise from a fixed-seed generator.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

struct Picture {
  std::string file;          // name inside the image folder
  cairo_surface_t* surface;  // ARGB32; owned by the list
};

// Sizes the side panel's layout is built around (also written to config.txt).
constexpr int kChipWidth = 64, kChipLength = 32, kChipHeight = 16;
constexpr int kTabWidth = 50, kTabHeight = 26;
constexpr int kCardSize = 36;   // resource card, resource icons and thumbnails

void AddTerrain(std::vector<Picture>& out);
void AddInterface(std::vector<Picture>& out);
void AddResourceIcons(std::vector<Picture>& out);
void AddBuildings(std::vector<Picture>& out);
void FreePictures(std::vector<Picture>& pictures);

// Small shared helpers.
cairo_surface_t* NewSurface(int width, int height);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Deterministic noise in [0, 1) for texture; same arguments, same value.
double Noise(unsigned seed, int x, int y);
