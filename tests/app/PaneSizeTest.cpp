#include <gtest/gtest.h>

#include <climits>

#include "app/PaneSize.h"

namespace {

// The room right of the settings is the pane's, brought into range side by side: never below the
// designed pane, never beyond any screen, whatever client size the window reports.
TEST(PaneSize, ThePaneTakesTheRoomRightOfTheSettingsWithinRange) {
  struct Case {
    int32_t clientWidth;
    int32_t clientHeight;
    PaneSize pane;
  };
  const Case cases[] = {
      {715, 334, {400, 334}},   // the designed window with the pane
      {1200, 800, {885, 800}},  //
      {315, 334, {400, 334}},   // no room at all: the designed pane
      {0, 0, {400, 334}},       // a minimised window reports nothing
      {INT32_MIN, INT32_MIN, {400, 334}},
      {INT32_MAX, INT32_MAX, {16384, 16384}},
      {16384 + 315, 16384, {16384, 16384}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaneSizeInClient(c.clientWidth, c.clientHeight), c.pane) << c.clientWidth;
  }
  // And back: the client area that holds a pane of that size gives the same pane.
  for (const PaneSize size : {PaneSize{400, 334}, PaneSize{885, 800}, PaneSize{16384, 16384}}) {
    const PaneSize client = ClientSizeWithPane(size);
    EXPECT_EQ(PaneSizeInClient(client.width, client.height), size);
  }
  static_assert(ClientSizeWithPane(kDesignedPaneSize) ==
                PaneSize{form1_layout::ClientWidth(true), form1_layout::kClientHeight});
}

}  // namespace
