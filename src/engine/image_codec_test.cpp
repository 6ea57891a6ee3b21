/*
 * Tests the codec on pictures built in memory: PNGs from EncodePng, and grey JPEGs made with
 * libjpeg directly because the codec does not write that format. The cases cover an exact PNG
 * round trip, the alpha that JPEG decoding adds, and the refusal of broken, foreign or oversized
 * input.
 */
#include "engine/image_codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace engine {
namespace {

Texture Checker(int width, int height) {
  Texture texture{"checker", width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Red alternates, green follows the column, and blue and alpha are fixed at different
      // values, so swapped channels or a lost alpha would show. Green wraps in wide pictures:
      // column 26 gives 260, stored as 4.
      const std::uint8_t on = (x + y) % 2 ? 255 : 0;
      texture.pixels.insert(texture.pixels.end(), {on, static_cast<std::uint8_t>(x * 10), 7, 200});
    }
  return texture;
}

std::vector<std::uint8_t> GreyJpeg(int width, int height) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // Given a null buffer, libjpeg allocates the output with malloc, so it is released with free
  // below.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Chooses its defaults from in_color_space, so that has to be set first.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 128);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  // Only after jpeg_finish_compress do buffer and size describe the whole file.
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

TEST(ImageCodecTest, PngRoundTripKeepsEveryPixel) {
  const Texture original = Checker(5, 3);
  const std::vector<std::uint8_t> png = ImageCodec::EncodePng(original);
  ASSERT_TRUE(ImageCodec::LooksLikePng(png));
  const auto decoded = ImageCodec::Decode(png);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width, 5);
  EXPECT_EQ(decoded->height, 3);
  // PNG is lossless, so the bytes must match exactly.
  EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(ImageCodecTest, JpegDecodesToOpaqueRgba) {
  const auto decoded = ImageCodec::Decode(GreyJpeg(8, 4));
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width, 8);
  EXPECT_EQ(decoded->height, 4);
  ASSERT_TRUE(decoded->HasPixels());
  // JPEG is lossy, so grey may be off by a little.
  EXPECT_NEAR(decoded->pixels[0], 128, 2);
  EXPECT_EQ(decoded->pixels[3], 255);
}

TEST(ImageCodecTest, AnythingButASoundPictureWithinTheLimitsIsNone) {
  const std::vector<std::uint8_t> png = ImageCodec::EncodePng(Checker(40, 30));
  // Half the file still has its signature, so it gets as far as the PNG decoder.
  const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  const std::vector<std::uint8_t> jpeg = GreyJpeg(16, 16);
  // Twenty bytes pass the signature check but end before the picture's dimensions, so the refusal
  // comes from the JPEG decoder.
  const std::vector<std::uint8_t> truncatedJpeg(jpeg.begin(), jpeg.begin() + 20);
  const std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
  ImageCodec::Limits small;
  // Both pictures exceed this: 40 * 30 is 1200 pixels and 16 * 16 is 256.
  small.maxPixels = 100;
  ImageCodec::Limits fewBytes;
  // Refused on length alone, before the format is looked at.
  fewBytes.maxBytes = 10;

  EXPECT_EQ(ImageCodec::Decode(std::vector<std::uint8_t>{}), nullptr);
  EXPECT_EQ(ImageCodec::Decode(gif), nullptr);
  EXPECT_EQ(ImageCodec::Decode(truncated), nullptr);
  EXPECT_EQ(ImageCodec::Decode(truncatedJpeg), nullptr);
  EXPECT_EQ(ImageCodec::Decode(png, small), nullptr);
  EXPECT_EQ(ImageCodec::Decode(jpeg, small), nullptr);
  EXPECT_EQ(ImageCodec::Decode(png, fewBytes), nullptr);
  EXPECT_TRUE(ImageCodec::EncodePng(Texture{"empty", 0, 0, {}}).empty());
}

}  // namespace
}  // namespace engine
