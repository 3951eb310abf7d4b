/*
 * Edits one line of UTF-8 text. Keystrokes come in through Type, which hands text to Insert and
 * keys to Press, and raises OnValueChanged if the text differs afterwards. The caret is a byte
 * offset that Step keeps on character boundaries; widths, erasing and drawing all rely on that.
 * Focus is held by the UiSystem, not here, and Describe and Draw ask for it to place the label and
 * the caret.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the top bits 10. In "é", the bytes C3 A9, the first passes and
    // the second does not.
    return (byte & 0xC0) != 0x80;
}

} // namespace

void InputField::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _caret = _text.size();
    // Passes a copy, so a listener that sets the text again does not alter the string being handed
    // round.
    OnValueChanged.Invoke(std::string(_text));
}

void InputField::Focus() {
    UiSystem::Get().SetFocusedField(this);
    _blinkStart = Clock::Now();
}

bool InputField::HasFocus() const {
    return UiSystem::Get().FocusedField() == this;
}

void InputField::OnDisable() {
    // Lets go of the focus only if this field has it, so that disabling one field leaves another's
    // focus alone.
    if (UiSystem* system = Engine::Find<UiSystem>(); system && system->FocusedField() == this)
        system->SetFocusedField(nullptr);
}

void InputField::OnRelease(const Touch& touch) {
    Focus();
    const float x = label->Frame().Node().FromScreen(touch.position).x;
    // Moves on while the middle of the next character lies left of the finger. With character
    // edges at 0, 10 and 30 and x = 15, it passes the first (0 + 10 < 30) and stops before the
    // second (10 + 30 is not below 30).
    for (_caret = 0; _caret < _text.size() && WidthUpTo(_caret) + WidthUpTo(Step(_caret, 1)) < 2 * x;)
        _caret = Step(_caret, 1);
}

void InputField::Type(const Keystroke& stroke) {
    _blinkStart = Clock::Now();
    // Compared at the end, so keys that only move the caret raise no event.
    const std::string before = _text;
    if (const Key* key = std::get_if<Key>(&stroke); !key)
        Insert(std::get<std::string>(stroke));
    else if (*key == Key::Enter)
        return OnSubmit.Invoke(before);
    else
        Press(*key);
    if (_text != before)
        OnValueChanged.Invoke(std::string(_text));
}

void InputField::Insert(std::string_view typed) {
    // The limit counts characters, not bytes, and skipped ones do not use it up.
    auto length = std::ranges::count_if(_text, StartsCharacter);
    while (!typed.empty() && length < characterLimit) {
        const std::string_view rest = typed;
        const char32_t code = PopCodePoint(typed);
        if (code < ' ' || code == U'\uFFFD') // control characters and malformed bytes
            continue;
        // PopCodePoint shortens `typed` by the character it reads, so the difference in size is
        // that character's length in bytes.
        const size_t bytes = rest.size() - typed.size();
        _text.insert(_caret, rest, 0, bytes);
        _caret += bytes;
        ++length;
    }
}

void InputField::Press(Key key) {
    // At either end of the text Step returns the caret itself, so Delete and Backspace there erase
    // zero bytes.
    const size_t previous = Step(_caret, -1), next = Step(_caret, 1);
    switch (key) {
    case Key::Left: _caret = previous; break;
    case Key::Right: _caret = next; break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = _text.size(); break;
    case Key::Delete: _text.erase(_caret, next - _caret); break;
    case Key::Backspace:
        _text.erase(previous, _caret - previous);
        _caret = previous;
        break;
    case Key::Escape:
    case Key::Back: UiSystem::Get().SetFocusedField(nullptr); break;
    default: break;
    }
}

size_t InputField::Step(size_t offset, int direction) const {
    const size_t limit = direction > 0 ? _text.size() : 0;
    while (offset != limit) {
        offset += direction;
        // At offset size() this reads the string's closing null, which counts as a start, so a
        // step forward from the last character stops at the end.
        if (StartsCharacter(_text[offset]))
            break;
    }
    return offset;
}

float InputField::WidthUpTo(size_t offset) const {
    return Font::Get(label->format.weight).Width(std::string_view(_text).substr(0, offset), label->format.size);
}

void InputField::Describe(UiNode& node) {
    Control::Describe(node);
    if (placeholder) {
        placeholder->SetEnabled(_text.empty());
        // Clear of the caret, which blinks where the text will begin.
        placeholder->Frame().anchoredPosition.x = HasFocus() ? CaretWidth * 3 : 0;
    }
    label->SetText(_text);
    const float room = label->Host().Parent()->GetOrAdd<RectTransform>().LaidOutSize().x - CaretWidth;
    // Shifts the text left just enough to keep the caret in view: with a room of 200, a caret at
    // 250 gives -50 and one at 100 gives 0.
    label->Frame().anchoredPosition.x = HasFocus() && room > 0 ? std::min(room - WidthUpTo(_caret), 0.0f) : 0;
}

void InputField::Draw(DrawList& list, const UiNode& node) {
    // Shown for the first half of each second. Focus and Type restart the count, so the caret is
    // visible right after either.
    if (!HasFocus() || std::fmod(Clock::Now() - _blinkStart, BlinkSeconds) > BlinkSeconds / 2)
        return;
    const UiNode& line = label->Frame().Node();
    const float x = WidthUpTo(_caret);
    // Drawn in the label's own space, so the caret follows the shift that Describe gave the text.
    list.Fill({{x, 0}, {x + CaretWidth, line.size.y}}, label->color * node.inherited.tint, line.toScreen);
}

} // namespace Platform
