/*
 * Turns markup into styled runs in one pass: ReadTag recognises a tag's form, ApplyOpen checks its
 * value and changes the style, and text gathers until a style change flushes it as a run. What
 * fails either check stays in the text as written. StripRichText joins the same runs, so its
 * result matches what ParseRichText keeps. DecodeUtf8 stands apart and turns bytes into code
 * points.
 */
#include "engine/rich_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},     {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},      {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
};

// Answers -1 for a character that is not a hex digit, which ParseColor takes as failure.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Style {
  bool bold = false, italic = false, underline = false;
  float size = 0;
  float share = 0;
  bool hasColor = false;
  Color color{};
};

enum class TagKind { Bold, Italic, Underline, Size, Color };

// Reads a tag at markup[pos] == '<'; answers its length, or 0 when it is not a recognised tag.
size_t ReadTag(std::string_view markup, size_t pos, bool& closing, TagKind& kind, std::string_view& value) {
  // Takes the nearest '>', whatever lies between: in "1 < 2 and 3 > 2" the name becomes " 2 and 3
  // ", which matches no tag.
  const size_t end = markup.find('>', pos);
  if (end == std::string_view::npos) return 0;
  std::string_view body = markup.substr(pos + 1, end - pos - 1);
  closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body;
  value = {};
  if (const size_t eq = body.find('='); eq != std::string_view::npos) {
    if (closing) return 0;
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    // One matching pair of quotes is dropped, so size="20" reads like size=20.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  if (name == "b") kind = TagKind::Bold;
  else if (name == "i") kind = TagKind::Italic;
  else if (name == "u") kind = TagKind::Underline;
  else if (name == "size") kind = TagKind::Size;
  else if (name == "color") kind = TagKind::Color;
  else return 0;
  const bool takesValue = kind == TagKind::Size || kind == TagKind::Color;
  // An opening size or color needs a value and the other tags must have none; a closing tag has
  // been held to no '=' above.
  if (!closing && takesValue != !value.empty()) return 0;
  return end - pos + 1;
}

bool ApplyOpen(TagKind kind, std::string_view value, Style& style) {
  switch (kind) {
    case TagKind::Bold: style.bold = true; return true;
    case TagKind::Italic: style.italic = true; return true;
    case TagKind::Underline: style.underline = true; return true;
    case TagKind::Size: {
      const bool percent = value.ends_with('%');
      if (percent) value.remove_suffix(1);
      float size = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
      // The whole value must be a number: "12px" leaves characters unread, "inf" parses but is not
      // finite, and "-50" is not above zero.
      if (ec != std::errc() || ptr != value.data() + value.size() || !(size > 0) || !std::isfinite(size)) return false;
      // Setting one of the two clears the other, so an inner tag replaces the outer size instead
      // of combining with it.
      style.size = percent ? 0 : size;
      style.share = percent ? size / 100 : 0;
      return true;
    }
    case TagKind::Color: {
      Color c;
      if (!ParseColor(value, c)) return false;
      style.hasColor = true;
      style.color = c;
      return true;
    }
  }
  return false;
}

}  // namespace

// Leaves out unchanged when it answers false.
bool ParseColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1, so six digits give an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return false;
      // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502.
      channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
  }
  for (const auto& named : kNamedColors)
    if (named.name == text) {
      out = named.color;
      return true;
    }
  return false;
}

std::vector<TextRun> ParseRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  std::vector<std::pair<TagKind, Style>> stack;  // the style before each open tag
  Style style;
  std::string current;
  auto flush = [&] {
    // Tags with no text between them make no empty run.
    if (current.empty()) return;
    runs.push_back({current, style.bold, style.italic, style.underline, style.size, style.share, style.hasColor,
                    style.color});
    current.clear();
  };
  for (size_t pos = 0; pos < markup.size();) {
    if (markup[pos] == '<') {
      bool closing = false;
      TagKind kind{};
      std::string_view value;
      if (const size_t length = ReadTag(markup, pos, closing, kind, value)) {
        if (closing) {
          // Closes the innermost open tag of its kind; a stray closing tag is literal.
          for (size_t i = stack.size(); i-- > 0;)
            if (stack[i].first == kind) {
              // The gathered text belongs to the style still in force, so it goes out before the
              // style changes.
              flush();
              style = stack[i].second;
              // Also drops tags opened inside this one: in "<b><i>x</b>y" the y is plain, and a
              // later </i> would be literal.
              stack.resize(i);
              pos += length;
              // Leaves both the search and the literal path below, as the tag is already consumed.
              goto next;
            }
        } else {
          // Works on a copy, so a refused value leaves the current style as it was.
          Style opened = style;
          if (ApplyOpen(kind, value, opened)) {
            flush();
            stack.emplace_back(kind, style);
            style = opened;
            pos += length;
            continue;
          }
        }
      }
    }
    // Only this one character is taken as text, so a tag right after a stray '<' is still found,
    // as in "<<b>x".
    current.push_back(markup[pos]);
    ++pos;
  next:;
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view markup) {
  std::string out;
  for (const auto& run : ParseRichText(markup)) out += run.text;
  return out;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte tell how many bytes follow; a continuation byte in this
    // place gives -1.
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the payload bits: for C3 A9, C3 & 1F is 3, and (3 << 6) | 29 gives E9 (hex).
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= text.size()) { ok = false; break; }
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!ok) {
      // Skips just the first byte, so C3 followed by 'A' reads as U+FFFD and then 'A'.
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
