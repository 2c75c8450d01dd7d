#pragma once
// Pictures from files and on the GPU, off-screen buffers and the data folder.
#include "kit/image/offbo.h"
#include "kit/image/ofimage.h"
#include "kit/image/ofimagecodec.h"
#include "kit/image/ofpixelsloader.h"
#include "kit/utils/ofdatapath.h"
