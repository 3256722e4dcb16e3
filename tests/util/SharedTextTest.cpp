// A shared text behaves as a string value while its copies share one storage.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "util/SharedText.h"

namespace {

TEST(SharedText, CopiesShareTheStorageAndStayValues) {
  const std::u16string name = u"<\uFF2D\uFF33 \u660E\u671D> with a long name";
  SharedText a = name;
  SharedText b = a;
  EXPECT_TRUE(b.SharesStorageWith(a));
  EXPECT_EQ(b, name);
  EXPECT_NE(b.view().data(), name.data());  // made from a copy

  b = u"other";  // a new text for one copy leaves the others as they were
  EXPECT_EQ(a, name);
  EXPECT_EQ(b, u"other");
  EXPECT_FALSE(b.SharesStorageWith(a));

  b = a;
  const SharedText& itself = b;
  b = itself;  // assigned to itself: kept
  EXPECT_EQ(b, name);
  SharedText moved = std::move(a);
  EXPECT_TRUE(moved.SharesStorageWith(b));
  a = SharedText();
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(a, u"");
  EXPECT_EQ(SharedText(u""), SharedText());
  EXPECT_EQ(moved.size(), name.size());
}

// Copies made and dropped on several threads at once leave the text whole.
TEST(SharedText, CopiesMayComeAndGoOnSeveralThreads) {
  const SharedText font = u"<Mincho>";
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&font] {
      std::vector<SharedText> copies;
      for (int i = 0; i < 20000; ++i) {
        copies.push_back(font);
        if (copies.size() > 16) copies.clear();
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(font, u"<Mincho>");
}

}  // namespace
