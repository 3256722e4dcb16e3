// SharedText: a UTF-16 text that never changes once made, whose copies share one piece of storage.
//
// A text that a great many records repeat, such as the font name that every text of a drawing
// carries, costs its storage once however many records hold it: a copy is a pointer and a count.
// To its users it behaves as a plain value: it compares, reads and is assigned like a string, and
// assigning a new text never changes what the other copies hold. Copies may be made and dropped
// on different threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

class SharedText {
 public:
  SharedText() = default;
  // A text of its own, made from a copy of these code units (no storage for an empty text). Not
  // explicit: a field of this type is assigned from any text, as a string field is.
  SharedText(std::u16string_view text);
  SharedText(const std::u16string& text) : SharedText(std::u16string_view(text)) {}
  SharedText(const char16_t* text) : SharedText(std::u16string_view(text)) {}

  SharedText(const SharedText& other) noexcept : block_(other.block_) { Hold(); }
  SharedText(SharedText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  SharedText& operator=(const SharedText& other) noexcept;
  SharedText& operator=(SharedText&& other) noexcept;
  ~SharedText() { Release(); }

  std::u16string_view view() const {
    return block_ == nullptr ? std::u16string_view() : std::u16string_view(block_->text);
  }
  operator std::u16string_view() const { return view(); }
  bool empty() const { return block_ == nullptr; }
  size_t size() const { return view().size(); }

  // True when both are one piece of storage (or both empty), and so hold the same text: a test
  // of equality that never reads the text, and a test of the sharing itself.
  bool SharesStorageWith(const SharedText& other) const { return block_ == other.block_; }

  // Compares with any text; one overload for each kind of text, so that no comparison needs a
  // conversion that another overload could take as well.
  friend bool operator==(const SharedText& a, const SharedText& b) { return a.view() == b.view(); }
  friend bool operator==(const SharedText& a, std::u16string_view b) { return a.view() == b; }
  friend bool operator==(const SharedText& a, const std::u16string& b) { return a.view() == b; }
  friend bool operator==(const SharedText& a, const char16_t* b) {
    return a.view() == std::u16string_view(b);
  }

 private:
  struct Block {
    std::atomic<size_t> holders;
    const std::u16string text;
  };

  void Hold() const {
    if (block_ != nullptr) block_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  void Release() noexcept;

  Block* block_ = nullptr;
};
