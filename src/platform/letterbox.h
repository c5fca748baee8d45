// Where the 640 x 480 picture sits in a window of any size: at a whole-number scale (sharp
// pixels), centred, with black bars where the window's shape differs. The pointer is mapped back
// through the same placement; the bars are outside the picture.
#pragma once

struct Letterbox {
  int scale = 1;
  int left = 0, top = 0;  // the picture's top-left corner in the window
};

// The largest whole scale at which the picture fits `width` x `height`, at least 1.
int LargestScale(int width, int height);
// The placement in a window of `width` x `height`: at `fixedScale` when it is above 0, else at
// the largest scale that fits; centred (a picture larger than the window overhangs evenly).
Letterbox PlacePicture(int width, int height, int fixedScale);
// The picture point under window point (x, y); false in the bars (and beyond the picture).
bool WindowToPicture(const Letterbox& box, int x, int y, int* pictureX, int* pictureY);
