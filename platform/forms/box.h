// The text box of forms and grid cells. Typing goes straight in and replaces what was there;
// number boxes take a number and show it with their mask's places (6.5 typed in "99.99" shows
// 6.50); text masks keep their literals; free text is limited to the field's bytes in code page
// 949 and refuses characters outside it. A Hangul syllable still being composed is committed,
// not dropped, when the box is left or Enter is pressed; the input method's first pre-edit
// replaces the value without disturbing the input method, so the word's first jamo stays.
#pragma once

#include <optional>

#include <QLineEdit>

#include "platform/forms/mask.h"
#include "platform/store/schema.h"

namespace forms {

/// `value` laid into the text mask `mask` as a box or a cell shows it, cut by code page 949 bytes
/// without splitting a syllable.
QString laid_out(const Mask& mask, const QString& value);
/// A non-blank `value` as a cell of the text mask `mask` shows it: laid out when the mask takes
/// its characters, otherwise as it is stored (a mortar ratio under a designation's mask), cut by
/// bytes to the mask's width.
QString masked_view(const Mask& mask, const QString& value);

class Box : public QLineEdit {
  Q_OBJECT

 public:
  explicit Box(QWidget* parent = nullptr);

  /// `mask` on a number (`number` true) or text field; `bytes` limits free text (0: no limit).
  /// `lay_out` false: a text mask guides the typing only, and a value set shows as it is.
  void set_format(const QString& mask, bool number, int bytes = 0, bool lay_out = true);
  /// The mask of a box bound to `field`: it takes no more than the field holds.
  void set_field(const QString& mask, const store::FieldSpec& field, bool lay_out = true);
  const Mask& mask() const { return mask_; }

  /// The value as it is stored: numbers formatted, masks laid out, composed text committed.
  QString value();
  void set_value(const QString& value);
  /// Commits a syllable that is still being composed.
  void commit_composition();
  /// True from the input method's first pre-edit in the box until its syllable is committed.
  bool composing() const { return composing_; }
  /// Puts back text that was being typed in a box that was rebuilt.
  void resume(const QString& typed, int caret);
  /// The value as stored, or nothing when it holds no letter or digit: an empty "9-999" box
  /// shows only its hyphen, and a code is not a hyphen.
  QString entered();
  /// True when the operator typed since the value was last set.
  bool edited() const { return edited_; }
  /// True from the box's entry until the first key or syllable typed in it.
  bool fresh() const { return fresh_; }

 signals:
  /// A key that is not typing: Enter, Tab, arrows, function keys, Del, Ins, Esc. It arrives
  /// ignored; a receiver that uses it accepts it, otherwise the box or its form takes it.
  void key(QKeyEvent* event);
  /// A character typed into a read-only box, for a handler that gives it a meaning.
  void typed(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  /// One character typed, from a key or an input method, as the mask or the field's width allows.
  bool type(const QString& typed);
  /// Text an input method committed into a masked or number box, typed like keys one character
  /// at a time: each is taken or refused as its key would be.
  void type_committed(const QString& committed);
  /// Whether typing goes through the mask rather than into free text.
  bool typed_by_mask() const { return mask_.number() || !mask_.empty(); }
  int byte_position(int position) const;  ///< of a cursor position in the text
  /// The text being typed into and its cursor: the box's own, or those of a commit in hand.
  QString typing_text() const { return commit_edit_ ? commit_edit_->text : text(); }
  int typing_caret() const { return commit_edit_ ? commit_edit_->caret : cursorPosition(); }
  /// Puts typed text into the box, or into the commit in hand.
  void put_typed(const QString& text, int caret);
  /// Types a commit into a masked or number box and shows the result through the input method's
  /// own edit: setting the text directly resets the input method, which drops the syllable
  /// begun after the commit.
  void commit_by_mask(const QInputMethodEvent& event);
  bool type_text(const QString& typed);
  bool type_number(const QString& typed);
  bool type_masked(const QString& typed);
  /// Shows a laid-out text of code page 949 bytes with the cursor before byte `at`.
  void show_laid_out(const std::string& cp949, int at);
  void erase_back();
  bool fits(const QString& text) const;
  /// Has the input method drop what it is composing, as the value under it is replaced.
  void drop_composition();
  /// Where the cursor stands in a box that shows no value, only blanks and its mask's literals:
  /// at the first place to type into. Nothing when the box shows a value.
  std::optional<int> empty_place() const;

  Mask mask_;
  bool lay_out_ = true;
  int bytes_ = 0;
  bool fresh_ = true;  ///< the next typed character replaces the value
  bool edited_ = false;
  QString preedit_;
  bool composing_ = false;
  struct Edit {
    QString text;
    int caret;
  };
  std::optional<Edit> commit_edit_;  ///< while a commit is typed through the mask
};

}  // namespace forms
