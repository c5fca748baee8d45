/*
 * Turns the platform's two-pointer size query into a returned value, and answers an empty sheet
 * without touching its first element.
 */
#include "view/picture_size.h"

#include "platform/platform.h"
#include "state/game_state.h"

PictureSize SizeOfPicture(int image) {
  PictureSize size;
  GetImageSize(image, &size.width, &size.height);
  return size;
}

PictureSize SizeOfFirst(const std::vector<int>& images) {
  return images.empty() ? PictureSize{} : SizeOfPicture(images[0]);
}

PictureSize TabChipSize() { return SizeOfFirst(g_infoChipImages); }
