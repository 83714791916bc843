// Typing masks of boxes and grid cells, without widgets.
//
// A number box ("9999.99" on a number field) takes a number as it is typed and shows it with the
// mask's places: 6.5 becomes 6.50. A text mask ("9-999", "99-999-99XXX", "####") fixes its
// literal characters and lets each placeholder take one kind of character:
//   9  a digit          #  a digit or a blank      X (or x)  any character
//   A  a letter         N  a letter or a digit     !  any character, made upper case
// A text mask counts code page 949 bytes, as the field behind it does: a Hangul syllable takes two
// placeholders side by side that both take a letter, and is never split over a literal or the
// mask's end. Its texts (laid out, typed into) are code page 949 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forms {

class Mask {
 public:
  Mask() = default;
  /// `number` tells that the box holds a number field; its mask then only limits the places.
  Mask(std::string_view pattern, bool number);

  /// The mask as a field of `width` bytes with `decimals` places holds it: a text mask with more
  /// placeholders than the field has bytes is cut to the field, a number mask loses the whole
  /// places the field has no room for.
  void fit_field(int width, int decimals);

  bool empty() const { return pattern_.empty(); }
  bool number() const { return number_; }
  const std::string& pattern() const { return pattern_; }
  /// Places before and after the point of a number mask (-1: no limit).
  int whole_places() const { return whole_; }
  int decimals() const { return decimals_; }

  /// The text of a number as the box shows it ("6.50"); nothing when `typed` is no number or
  /// has more whole places than the mask allows. Blank text is zero.
  std::optional<std::string> format_number(std::string_view typed) const;
  /// Whether `typed`, as far as it goes, can still become a number of this mask.
  bool number_prefix_ok(std::string_view typed) const;

  /// Text mask: number of byte positions.
  int width() const { return static_cast<int>(pattern_.size()); }
  bool is_slot(int position) const;
  /// `c` at a placeholder, made upper case by "!"; nothing when the slot refuses it.
  std::optional<char> accept(int position, char c) const;
  /// The literals, with blanks in every placeholder.
  std::string blank_text() const;
  /// `value` laid into the mask: literals where the mask has them, the value's characters in the
  /// placeholders (a value that already carries the literals keeps them). A two-byte character
  /// with no two placeholders left for it ends the value there.
  std::string laid_out(std::string_view value) const;
  /// Writes `character` (one or two bytes) into the laid-out `text` at the first placeholder at
  /// or after `position`; a character it overwrites in part is blanked whole. Gives the position
  /// after it, or nothing when the placeholder refuses it and `text` stays as it was.
  std::optional<int> put(std::string& text, int position, std::string_view character) const;
  /// Blanks the character in the last placeholder before `position` of the laid-out `text`;
  /// gives where it began (-1 when there is no placeholder before).
  int erase_before(std::string& text, int position) const;
  /// First placeholder at or after `position` (width() when none).
  int next_slot(int position) const;
  /// Last placeholder before `position` (-1 when none).
  int previous_slot(int position) const;

 private:
  /// Whether a two-byte character can stand at `position` and the one after it.
  bool takes_wide(int position) const;
  /// Blanks any character of `text` that the bytes from `from` to `to` cut in part.
  void blank_cut(std::string& text, int from, int to) const;

  std::string pattern_;
  bool number_ = false;
  int whole_ = -1;
  int decimals_ = 0;
};

}  // namespace forms
