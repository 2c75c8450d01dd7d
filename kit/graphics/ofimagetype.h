#pragma once
// Pixel layouts of ofPixels and ofImage: 1, 3 or 4 bytes a pixel.
enum ofImageType { OF_IMAGE_GRAYSCALE = 0, OF_IMAGE_COLOR = 1, OF_IMAGE_COLOR_ALPHA = 2 };
