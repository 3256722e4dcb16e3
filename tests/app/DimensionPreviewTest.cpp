// The dialog's preview draws exactly what OK writes: for a table of dialog states and for random
// ones on the samples' points, the preview's scene equals the scene of the host's file followed by
// the exchange file that OK wrote, read back. Values OK refuses show its reason instead.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "app/DimensionPreview.h"
#include "app/Unit1Harness.h"
#include "exchange/PointMarkers.h"
#include "preview/PanePicture.h"
#include "preview/Preview.h"
#include "preview/ViewClip.h"
#include "support/TestData.h"
#include "util/Utf.h"

namespace {

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string& SampleHostFile() {
  static const std::string bytes =
      ReadFileBytes(TestDataPath("../../samples/basic/JWC_TEMP.TXT").string());
  return bytes;
}

// A host file in the ANSI code page with the layer group scale 20 and no UTF-8 mark.
constexpr char kAnsiHostFile[] =
    "hs 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20\r\n"
    "lg0\r\nly3\r\nlc5\r\nlt2\r\ncn2\r\n"
    "hp1 10 10\r\nhp2 60 10\r\nhp3 10 90\r\nhp4 80 80\r\n"
    "ci 10 10 50\r\n";

void ExpectSamePoint(preview::Pt a, preview::Pt b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
}

// Compares everything a scene draws, exactly.
void ExpectSameScene(const preview::Scene& got, const preview::Scene& want) {
  ASSERT_EQ(got.paths.size(), want.paths.size());
  for (size_t i = 0; i < got.paths.size(); ++i) {
    const preview::Path& a = got.paths[i];
    const preview::Path& b = want.paths[i];
    EXPECT_EQ(a.rgb, b.rgb);
    EXPECT_EQ(a.lineType, b.lineType);
    EXPECT_EQ(a.closed, b.closed);
    EXPECT_EQ(a.filled, b.filled);
    ASSERT_EQ(a.points.size(), b.points.size()) << "path " << i;
    for (size_t k = 0; k < a.points.size(); ++k) ExpectSamePoint(a.points[k], b.points[k]);
  }
  ASSERT_EQ(got.curves.size(), want.curves.size());
  for (size_t i = 0; i < got.curves.size(); ++i) {
    const preview::Curve& a = got.curves[i];
    const preview::Curve& b = want.curves[i];
    ExpectSamePoint(a.centre, b.centre);
    EXPECT_EQ(a.rx, b.rx);
    EXPECT_EQ(a.ry, b.ry);
    EXPECT_EQ(a.tiltDeg, b.tiltDeg);
    EXPECT_EQ(a.startDeg, b.startDeg);
    EXPECT_EQ(a.sweepDeg, b.sweepDeg);
    EXPECT_EQ(a.filled, b.filled);
    EXPECT_EQ(a.inner, b.inner);
    EXPECT_EQ(a.rgb, b.rgb);
    EXPECT_EQ(a.lineType, b.lineType);
  }
  ASSERT_EQ(got.labels.size(), want.labels.size());
  for (size_t i = 0; i < got.labels.size(); ++i) {
    const preview::Label& a = got.labels[i];
    const preview::Label& b = want.labels[i];
    EXPECT_EQ(Utf16ToUtf8(a.text), Utf16ToUtf8(b.text));
    ExpectSamePoint(a.at, b.at);
    EXPECT_EQ(a.angleDeg, b.angleDeg);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.rgb, b.rgb);
  }
  ASSERT_EQ(got.dots.size(), want.dots.size());
  ASSERT_EQ(got.pins.size(), want.pins.size());
  for (size_t i = 0; i < got.pins.size(); ++i) {
    EXPECT_EQ(got.pins[i].number, want.pins[i].number);
    ExpectSamePoint(got.pins[i].at, want.pins[i].at);
  }
}

struct Outcome {
  DimensionPicture picture;
  preview::Scene whole;    // what the pane shows
  DialogResult ok;         // what OK did with the same values
  preview::Scene written;  // host's file, then OK's file, read into one drawing
};

// Enters the inputs, takes the preview, presses OK and reads back what it wrote.
Outcome PreviewThenOk(const std::string& host, const std::vector<DialogInput>& inputs) {
  DialogFolder folder;
  folder.WriteHostFile(host);
  folder.Write("host.TXT", host);
  Outcome outcome;
  HeadlessDialog dialog(folder);
  DialogScript script;
  script.inputs = inputs;
  script.beforeEnding = [&](TForm1& form, const HeadlessPane&) {
    DimensionPreview preview(form);
    outcome.picture = preview.Current();
    preview::SceneCollector whole;
    preview.DrawWhole(outcome.picture, whole);
    outcome.whole = std::move(whole.scene);
  };
  outcome.ok = dialog.Run(script);
  if (outcome.ok.outcome == DialogOutcome::Closed) {
    TJGdata drawing;
    drawing.OpenTempFile(folder.Path("host.TXT").u16string());
    drawing.OpenTempFile(folder.Path("JWC_TEMP.TXT").u16string());
    outcome.written = preview::CollectScene(drawing);
    std::erase_if(outcome.written.pins, [](const preview::Pin& pin) { return pin.number > 4; });
  }
  return outcome;
}

void ExpectPreviewIsOk(const std::string& host, const std::vector<DialogInput>& inputs) {
  const Outcome o = PreviewThenOk(host, inputs);
  if (o.ok.outcome == DialogOutcome::Closed) {
    EXPECT_TRUE(o.picture.refusal.empty()) << Utf16ToUtf8(o.picture.refusal);
    EXPECT_FALSE(o.picture.dimension.curves.empty());  // the two extension arcs
    ExpectSameScene(o.whole, o.written);
    return;
  }
  // OK refused: the pane names the same field or message, and draws no dimension.
  ASSERT_NE(o.ok.outcome, DialogOutcome::BadInput) << Utf16ToUtf8(o.ok.detail);
  EXPECT_TRUE(o.picture.dimension.paths.empty());
  EXPECT_TRUE(o.picture.dimension.curves.empty());
  EXPECT_TRUE(o.picture.dimension.labels.empty());
  if (o.ok.outcome == DialogOutcome::MessageShown) {
    EXPECT_EQ(Utf16ToUtf8(o.picture.refusal), Utf16ToUtf8(o.ok.detail));
  } else {
    // The tip OK shows at the field says what the pane says.
    EXPECT_NE(o.picture.refusal.find(u"」"), std::u16string::npos)
        << Utf16ToUtf8(o.picture.refusal) << " for " << Utf16ToUtf8(o.ok.detail);
    EXPECT_EQ(Utf16ToUtf8(o.ok.tip), Utf16ToUtf8(o.picture.refusal));
  }
}

TEST(DimensionPreview, DrawsWhatOkWritesForEachState) {
  const std::vector<std::vector<DialogInput>> states = {
      {},
      {{u"ComboBox1", u"6"}, {u"ComboBox2", u"8"}, {u"Edit1", u"2.5"}},
      {{u"ComboBox1", u"11"}, {u"ComboBox2", u"3"}, {u"ComboBox4", u"8"}},
      {{u"Edit2", u"R="}, {u"Edit3", u" 寸法"}, {u"CheckBox1", u"1"}, {u"CheckBox2", u"1"}},
      {{u"RadioButton2", u"1"}, {u"CheckBox2", u"1"}, {u"ComboBox4", u"4"}},
      {{u"ComboBox3", u"7"}, {u"Edit4", u"-3"}, {u"Edit5", u"0"}, {u"Edit6", u"0"}},
      {{u"Edit7", u"1000"}, {u"Edit8", u"179.9"}, {u"ComboBox3", u"10"}},
      {{u"Edit5", u"abc"}, {u"Edit4", u""}, {u"Preview", u"1"}},
  };
  for (const std::string& host :
       {SampleHostFile(), std::string(kHostFile), std::string(kAnsiHostFile)}) {
    for (size_t i = 0; i < states.size(); ++i) {
      SCOPED_TRACE("state " + std::to_string(i));
      ExpectPreviewIsOk(host, states[i]);
    }
  }
}

// Random values for every control, valid or not, on the sample's points.
TEST(DimensionPreview, DrawsWhatOkWritesForRandomStates) {
  std::mt19937 random(20261217);
  const std::vector<std::u16string> texts = {u"",      u"0",   u"1",   u"-2",    u"0.5",
                                             u"12.75", u"1e3", u"abc", u"180",   u"999.9",
                                             u"3",     u"１",  u"Ｒ",  u"寸法 ", u"φ"};
  auto pick = [&](const std::vector<std::u16string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  auto index = [&](int last) {
    return Utf8ToUtf16(std::to_string(std::uniform_int_distribution<int>(0, last)(random)));
  };
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<DialogInput> inputs;
    for (const char16_t* edit :
         {u"Edit1", u"Edit2", u"Edit3", u"Edit4", u"Edit5", u"Edit6", u"Edit7", u"Edit8"}) {
      if (random() % 2) inputs.push_back({edit, pick(texts)});
    }
    inputs.push_back({u"ComboBox1", index(kLastPointMarkerCode)});  // the line arrow or a marker
    inputs.push_back({u"ComboBox2", index(kLastPointMarkerCode)});
    inputs.push_back({u"ComboBox3", index(10)});
    inputs.push_back({u"ComboBox4", index(8)});
    inputs.push_back({u"CheckBox1", index(1)});
    inputs.push_back({u"CheckBox2", index(1)});
    inputs.push_back({random() % 2 ? u"RadioButton1" : u"RadioButton2", u"1"});
    ExpectPreviewIsOk(round % 2 ? SampleHostFile() : std::string(kAnsiHostFile), inputs);
  }
}

// The pane says what the field to mend accepts (and the tip at the field says the same), or gives
// OK's message.
TEST(DimensionPreview, RefusalSaysWhatTheFieldAcceptsOrGivesOksMessage) {
  const struct {
    std::vector<DialogInput> inputs;
    std::string host;
    const char* refusal;
  } cases[] = {
      {{{u"Edit1", u"0"}}, kHostFile, "「端点倍率」は 0 より大きい数にしてください"},
      {{{u"Edit5", u"-1"}}, kHostFile, "「計測点と寸法補助線の距離」は 0 以上の数にしてください"},
      {{{u"Edit6", u"-0.1"}}, kHostFile, "「寸法補助線のはみ出し距離」は 0 以上の数にしてください"},
      {{{u"Edit7", u"1000.5"}}, kHostFile, "「長さ」は 0 より大きく 1000 以下の数にしてください"},
      {{{u"Edit8", u"180"}}, kHostFile, "「角度」は 0 より大きく 180 未満の数にしてください"},
      {{{u"Edit7", u"3mm"}},
       kHostFile,
       "「長さ」は 0 より大きく 1000 以下の数にしてください\n"
       "「3mm」は数として読めないので、0 とみなされます"},
      {{{u"Edit8", u" "}},
       kHostFile,
       "「角度」は 0 より大きく 180 未満の数にしてください\n空欄は 0 とみなされます"},
      {{{u"Edit1", u"ｘ２"}},
       kHostFile,
       "「端点倍率」は 0 より大きい数にしてください\n"
       "「ｘ2」は全角の文字を含むので、0 とみなされます"},
      {{},
       "hp1 5 5\r\nhp2 5 5\r\nhp3 9 9\r\nhp4 0 0\r\n",
       "計測円弧半径（中心点～始点）が極小です"},
      {{}, "hp1 5 5\r\nhp2 9 9\r\nhp3 9 9\r\nhp4 0 0\r\n", "計測長さが極小です"},
      {{}, "hp1 0 0\r\nhp2 100 0\r\nhp3 0 100\r\nhp4 1 1\r\n", "計測長さが極小です"},
      {{},
       "hp1 -1e308 0\r\nhp2 1e308 0\r\nhp3 0 5\r\nhp4 0 9\r\n",
       "指示点の座標が作図できる範囲を超えています"},
      {{{u"Edit5", u"1e308"}},
       kHostFile,
       "「計測点と寸法補助線の距離」の値が大きすぎて、寸法を作図できません"},
      {{}, "hp1 5 5\r\nhp2 9 9\r\n", "指示点が 2 点しかありません。CAD で 4 点を指示してください"},
  };
  for (const auto& c : cases) {
    const Outcome o = PreviewThenOk(c.host, c.inputs);
    EXPECT_EQ(Utf16ToUtf8(o.picture.refusal), c.refusal);
    EXPECT_NE(o.ok.outcome, DialogOutcome::Closed);
    if (o.ok.outcome == DialogOutcome::FocusMoved) {
      EXPECT_EQ(Utf16ToUtf8(o.ok.tip), c.refusal);
    }
    EXPECT_TRUE(o.picture.dimension.paths.empty());
    EXPECT_TRUE(o.picture.dimension.curves.empty());
    // The points stay in view and circled.
    EXPECT_FALSE(o.picture.fit.Empty());
    EXPECT_FALSE(o.whole.pins.empty());
  }
}

// The preview writes nothing: neither the exchange file nor the settings file is touched, and
// the exchange object OK later writes from is left as it was.
TEST(DimensionPreview, LeavesFilesAndExchangeObjectUntouched) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  const int32_t commandsBefore = dialog.form->JG->t_MemN;
  DimensionPreview preview(*dialog.form);
  const DimensionPicture first = preview.Current();
  const DimensionPicture second = preview.Current();
  EXPECT_EQ(dialog.form->JG->t_MemN, commandsBefore);
  EXPECT_EQ(dialog.form->JG->EntN, 0);
  EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), kHostFile);
  EXPECT_FALSE(folder.Exists("ArcDim.dat"));
  ExpectSameScene(first.dimension, second.dimension);
}

// The view fits the four points and the dimension, not the whole selection.
TEST(DimensionPreview, FitsThePointsAndTheDimensionNotTheSelection) {
  DialogFolder folder;
  folder.WriteHostFile(std::string(kHostFile) + "0 0 100000 100000\r\n");
  HeadlessDialog dialog(folder);
  dialog.Show();
  DimensionPreview preview(*dialog.form);
  const DimensionPicture picture = preview.Current();
  preview::SceneCollector host;
  preview.DrawHost(host);
  ASSERT_EQ(host.scene.paths.size(), 1u);
  EXPECT_TRUE(host.scene.pins.empty());
  EXPECT_LT(picture.fit.maxX, 1000.0);
  EXPECT_LE(picture.fit.minX, 0.0);
  EXPECT_GE(picture.fit.maxX, 150.0);
  EXPECT_GE(picture.fit.maxY, 100.0);
}

// The pane's fitted view (at its designed size) shows the four points whether OK would refuse or
// not, and every part of the dimension to its far end. The direction point need not lie among
// the others: on the last host it stands far above them.
TEST(DimensionPreview, FittedPaneShowsThePointsAndTheWholeDimension) {
  const std::string farDirection = "hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\nhp4 0 1000\r\n";
  const struct {
    std::string host;
    std::vector<DialogInput> inputs;
  } cases[] = {
      {SampleHostFile(), {{u"Edit1", u"0"}}},
      {SampleHostFile(), {}},
      {SampleHostFile(), {{u"ComboBox3", u"10"}, {u"Edit4", u"5"}, {u"Edit6", u"20"}}},
      {farDirection, {{u"Edit1", u"0"}}},
      {farDirection, {}},
  };
  for (const auto& c : cases) {
    const Outcome o = PreviewThenOk(c.host, c.inputs);
    const preview::PaneView view = preview::FitPaneView(o.picture.fit, 400, 334, 24, 1.0);
    const preview::ViewClipper inside(view.Pixels(), 0.0);
    for (const preview::Pin& pin : o.whole.pins) {
      preview::Bounds at;
      at.Add(pin.at);
      EXPECT_TRUE(inside.Holds(at)) << "point " << pin.number;
    }
    EXPECT_EQ(o.whole.pins.size(), 4u);
    for (const preview::Path& path : o.picture.dimension.paths)
      EXPECT_TRUE(inside.Holds(preview::Extent(path)));
    for (const preview::Curve& curve : o.picture.dimension.curves)
      EXPECT_TRUE(inside.Holds(preview::Extent(curve)));
    for (const preview::Label& label : o.picture.dimension.labels)
      EXPECT_TRUE(inside.Holds(preview::Extent(label))) << Utf16ToUtf8(label.text);
  }
}

}  // namespace
