#include "util/SharedText.h"

#include <utility>

SharedText::SharedText(std::u16string_view text) {
  if (!text.empty()) block_ = new Block{1, std::u16string(text)};
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
  Block* const incoming = other.block_;
  other.Hold();  // before the release, so that assigning a text to itself keeps it
  Release();
  block_ = incoming;
  return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
  if (this != &other) {
    Release();
    block_ = std::exchange(other.block_, nullptr);
  }
  return *this;
}

void SharedText::Release() noexcept {
  if (block_ == nullptr) return;
  // The last holder sees every other holder's use of the text before it frees it.
  if (block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block_;
  block_ = nullptr;
}
