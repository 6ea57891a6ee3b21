/*
 * Turns PNG and JPEG bytes into RGBA pixels through libpng and libjpeg, and textures back into
 * PNG. Decode checks the byte count, then picks a decoder by the leading bytes. Both decoders read
 * the header and hold its dimensions against the limits before sizing the pixel buffer. Failures
 * come back as a null texture or an empty vector; libjpeg's reach that point by a longjmp out of
 * its error handler.
 */
#include "engine/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

bool WithinLimits(std::size_t width, std::size_t height, const ImageCodec::Limits& limits) {
  // Each side is bounded before the two are multiplied, which keeps the product small under the
  // default limits. There 8192 by 2048 is exactly the pixel limit, and 8192 by 2049 is refused.
  return width > 0 && height > 0 && width <= static_cast<std::size_t>(limits.maxWidth) &&
         height <= static_cast<std::size_t>(limits.maxHeight) && width * height <= limits.maxPixels;
}

std::shared_ptr<Texture> DecodePng(std::span<const std::uint8_t> bytes, const ImageCodec::Limits& limits) {
  png_image image;
  // libpng's simplified interface needs a zeroed struct with the version set before the first
  // call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  // The header is read; refuse before the pixels are allocated.
  if (!WithinLimits(image.width, image.height, limits)) {
    // Leaving before png_image_finish_read means the reader's state must be released here.
    png_image_free(&image);
    return nullptr;
  }
  // libpng converts palette and grey pictures to this format. It must be set before
  // PNG_IMAGE_SIZE, which computes the buffer size from it.
  image.format = PNG_FORMAT_RGBA;
  auto texture = std::make_shared<Texture>();
  texture->width = static_cast<int>(image.width);
  texture->height = static_cast<int>(image.height);
  texture->pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, texture->pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  return texture;
}

// manager must stay the first member: libjpeg only knows a pointer to it, which OnJpegError casts
// back to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process, so this
// jumps back into DecodeJpegInto.
void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Kept free of C++ objects with destructors between setjmp and longjmp.
bool DecodeJpegInto(std::span<const std::uint8_t> bytes, const ImageCodec::Limits& limits, Texture& out) {
  jpeg_decompress_struct info;
  JpegError error;
  // Fills in every default handler, so the two replacements must follow it.
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.output_message = IgnoreJpegMessage;
  // Returns 0 at first; after a libjpeg error control arrives here again with 1.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !WithinLimits(info.image_width, info.image_height, limits)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Set after the header, which resets the output defaults, and before decompression starts. The
  // alpha bytes are filled with 255.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
  // row.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.pixels.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool ImageCodec::LooksLikePng(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool ImageCodec::LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::shared_ptr<Texture> ImageCodec::Decode(std::span<const std::uint8_t> bytes, const Limits& limits) {
  if (bytes.empty() || bytes.size() > limits.maxBytes) return nullptr;
  if (LooksLikePng(bytes)) return DecodePng(bytes, limits);
  if (LooksLikeJpeg(bytes)) {
    // Owned out here so that a longjmp inside DecodeJpegInto skips no destructor.
    auto texture = std::make_shared<Texture>();
    if (!DecodeJpegInto(bytes, limits, *texture)) return nullptr;
    return texture;
  }
  return nullptr;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Texture& texture) {
  if (!texture.HasPixels()) return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(texture.width);
  image.height = static_cast<png_uint_32>(texture.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer this call only reports the size needed; the second one writes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, texture.pixels.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, texture.pixels.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

}  // namespace engine
