#include "app/Unit1.h"

#include <algorithm>
#include <cmath>

#include "app/ArcDimension.h"
#include "app/ArcDimensionValueText.h"
#include "app/NumberFieldRules.h"
#include "app/NumberFieldText.h"
#include "exchange/PointMarkers.h"
#include "platform/Paths.h"
#include "util/MyFunc.h"

namespace {

// The end markers of ComboBox1 and ComboBox2: index 0 is the line arrow, then the host's point
// markers, each at the index of its code.
std::vector<std::u16string> MarkerEntries() {
  std::vector<std::u16string> entries = {u"線矢印"};
  for (const PointMarkerKind& marker : kPointMarkers) entries.emplace_back(marker.caption);
  return entries;
}

// The precisions of ComboBox4: the index is the number of decimals.
const std::u16string kPrecisionEntries[] = {u"1",        u"0.1",       u"0.01",
                                            u"0.001",    u"0.0001",    u"0.00001",
                                            u"0.000001", u"0.0000001", u"0.00000001"};

// The messages of the OK check's point tests.
constexpr char16_t kCentreStartTooClose[] = u"計測円弧半径（中心点～始点）が極小です";
constexpr char16_t kCentreEndTooClose[] = u"計測円弧半径（中心点～終点）が極小です";
constexpr char16_t kStartEndTooClose[] = u"計測長さが極小です";
constexpr char16_t kPointsOutOfRange[] = u"指示点の座標が作図できる範囲を超えています";

// OK's messages when the host's exchange file gives no four indicated points.
constexpr char16_t kExchangeFileMissing[] =
    u"JWC_TEMP.TXT がありません。CAD の外部変形から起動してください";
constexpr char16_t kExchangeFileUnreadable[] = u"JWC_TEMP.TXT を読み込めません";
constexpr char16_t kNoIndicatedPoints[] = u"指示点がありません。CAD で 4 点を指示してください";
constexpr char16_t kTooFewPointsBefore[] = u"指示点が ";
constexpr char16_t kTooFewPointsAfter[] = u" 点しかありません。CAD で 4 点を指示してください";

// The message box of a close after OK that could not write its files: what happened, the files
// one to a line, and what to check.
constexpr char16_t kExchangeFileNotWritten[] =
    u"次のファイルに書き込めませんでした。寸法は作図されません。";
constexpr char16_t kSettingsFileNotWritten[] =
    u"寸法は作図しましたが、設定ファイルに書き込めませんでした。今回の設定は保存されません。";
constexpr char16_t kWhatToCheckWhenNotWritten[] =
    u"フォルダーやファイルが書き込み禁止になっていないか、ほかのプログラムが開いていないか、"
    u"ディスクに空きがあるかを確かめてください。";

ui::Font DesignedFont(const form1_layout::FontSpec& font) {
  return ui::Font{std::u16string(font.name), font.height, font.charset};
}

}  // namespace

TForm1::TForm1(std::u16string exePath) : ui::Form(u"Form1"), ExePath(std::move(exePath)) {
  DesignControls();
  SetDefaultSettings();
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  for (ui::Edit* number : {&Edit1, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8}) {
    number->OnChange = [this, number] { NumberEditChange(*number); };
  }
  Button3.OnClick = [this] { Button3Click(); };
}

TForm1::~TForm1() = default;

// The window as designed: captions, entries, limits and the look that the backend realises. The
// values the settings file keeps (the texts, the lists' entries, the checks, the position, the
// pane) take their defaults from its table (Settings.cpp).
void TForm1::DesignControls() {
  const int32_t lightGreen = MakeRGB(192, 220, 192);
  Caption = form1_layout::kTitle;
  ClientWidth = form1_layout::kClientWidth;
  ClientHeight = form1_layout::kClientHeight;
  Color = lightGreen;
  WindowFont = DesignedFont(form1_layout::kWindowFont);
  MinimizeButton = true;
  Left = 0;
  Top = 0;

  Panel2.Alignment = ui::Align::Bottom;
  Panel2.Color = lightGreen;
  Button1.Caption = u"ＯＫ (&Y)";
  Button1.IsDefault = true;
  Button2.Caption = u"キャンセル (&N)";
  Button2.IsCancel = true;
  Button3.Caption = u"プレビュー (&P)";
  // The room right of Cancel holds the caption on two lines: "プレビュー" over "(P)".
  Button3.WordWrap = true;
  Button3.OwnFont = DesignedFont(form1_layout::kButton3Font);
  // Opening or closing the pane is no step of the input: Enter goes on meaning OK.
  Button3.ReturnsFocus = true;
  Panel1.Alignment = ui::Align::Client;
  Panel1.Color = lightGreen;

  LabelM.Caption = u"LabelM";
  LabelM.Alignment = ui::Align::Bottom;
  LabelM.Centered = true;
  Label6.Caption = u"始点";
  Label7.Caption = u"終点";
  Label2.Caption = u"寸法値の文字種";
  Label1.Caption = u"端点倍率";
  Label11.Caption = u"接頭文字";
  Label12.Caption = u"接尾文字";
  Label3.Caption = u"寸法値と水平線との距離";
  Label5.Caption = u"計測点と寸法補助線の距離";
  Label9.Caption = u"寸法補助線のはみ出し距離";
  Label4.Caption = u"図寸mm";
  Label8.Caption = u"図寸mm";
  Label10.Caption = u"図寸mm";
  Label13.Caption = u"寸法値の精度（四捨五入）";
  Label14.Caption = u"寸法値の単位";
  Label15.Caption = u"（線矢印）";
  Label15.OwnFont = DesignedFont(form1_layout::kLabel15Font);
  Label16.Caption = u"角度";
  Label17.Caption = u"長さ";
  Label18.Caption = u"図寸mm";
  Label19.Caption = u"°";
  Label20.Caption = u"（点マーカ\u3000線矢印を除く）";

  // FormShow selects each list's entry, the settings file's or the default one.
  for (ui::DropDown* markers : {&ComboBox1, &ComboBox2}) markers->Items = MarkerEntries();
  ComboBox3.ImeOff = true;
  ComboBox4.Items.assign(std::begin(kPrecisionEntries), std::end(kPrecisionEntries));

  struct EditDesign {
    ui::Edit& edit;
    int32_t maxLength;
    bool imeOff;
  };
  const EditDesign edits[] = {
      {Edit1, 16, true}, {Edit2, 32, false}, {Edit3, 32, false}, {Edit4, 16, true},
      {Edit5, 16, true}, {Edit6, 16, true},  {Edit7, 8, true},   {Edit8, 8, true},
  };
  for (const EditDesign& d : edits) {
    d.edit.MaxLength = d.maxLength;
    d.edit.ImeOff = d.imeOff;
  }

  RadioButton1.Caption = kUnitMillimetres;
  RadioButton2.Caption = kUnitMetres;
  CheckBox1.Caption = u"３桁毎カンマの付加";
  CheckBox2.Caption = u"単位の付加";
}

void TForm1::FormShow() {
  ExeDir = platform::FolderOf(ExePath);
  DatFile = platform::WithExtension(ExePath, u".dat");
  OpenDatFile();
  DimensionDirection.reset();
  ShownTexts.clear();
  for (ui::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8}) {
    ShownTexts[edit] = edit->Text;
  }
  ApplyPreviewOpen();
  Left = Fmx;
  Top = Fmy;
  LabelM.Caption.clear();
  OKflag = false;
  UnwrittenFiles.clear();
  JG = std::make_unique<TJGdata>();
  ++JGGeneration;
  const std::u16string exchangeFile = ExeDir + kExchangeFileName;
  if (!FileThere(exchangeFile)) {
    ExchangeFile = ExchangeFileState::Missing;
  } else {
    ExchangeFile =
        JG->OpenTempFile(exchangeFile) ? ExchangeFileState::Read : ExchangeFileState::Unreadable;
  }
  JG->S_Init();
  RebuildTextStyleList();
  for (const auto& [list, stored] : {std::pair{&ComboBox1, cb1}, std::pair{&ComboBox2, cb2},
                                     std::pair{&ComboBox3, cb3}, std::pair{&ComboBox4, cb4}}) {
    // A stored entry outside the list (a hand-edited file) would leave it without a selection,
    // which OK would then write as an entry that does not exist.
    list->Select(stored);
    if (!list->Selected()) list->Select(kDefaultListEntry);
  }
}

// Entry 0 names the host's current text style; entries 1 to 10 show the numbered styles' sizes.
void TForm1::RebuildTextStyleList() {
  ComboBox3.Items.clear();
  ComboBox3.ItemIndex = -1;
  const int32_t current = JG->CurMjs;
  ComboBox3.Items.push_back(current != 0 ? u"現在の文字種(No" + IntStr(current) + u")"
                                         : std::u16string(u"現在の文字種(Free)"));
  for (int32_t i = 1; i <= 10; ++i) {
    const TJwwMojisyu& style = JG->Mojisyu[i];
    ComboBox3.Items.push_back(u"No" + IntStr(i) + u": W" + RealStr(style.w) + u" H" +
                              RealStr(style.h) + u" D" + RealStr(style.d));
  }
}

std::optional<InputFault> TForm1::ExchangeFileFault() const {
  const auto message = [](std::u16string text) { return InputFault{nullptr, std::move(text)}; };
  if (JG == nullptr || ExchangeFile == ExchangeFileState::Missing) {
    return message(kExchangeFileMissing);
  }
  if (ExchangeFile == ExchangeFileState::Unreadable) return message(kExchangeFileUnreadable);
  // A point the host did not send would stand at (0, 0) and draw a wrong dimension.
  const int sent = ReadDimensionPoints(*JG).SentCount();
  if (sent == DimensionPoints::kCount) return std::nullopt;
  if (sent == 0) return message(kNoIndicatedPoints);
  return message(kTooFewPointsBefore + IntStr(sent) + kTooFewPointsAfter);
}

namespace {

// The number fields that OK checks, in the order it checks them, with the numbers each accepts
// and where the dimension takes it.
enum class Unit { Plain, PaperMm };
struct NumberField {
  ui::Edit& edit;
  const ui::Label& label;
  Unit unit;  // a distance in paper mm is drawn times the layer group's scale
  AcceptedNumbers accepted;
  double ArcDimensionSettings::*setting;

  // The field refused for a value so large that the dimension cannot be drawn.
  InputFault TooLarge() const { return {&edit, TooLargeNote(label.Caption)}; }
};

}  // namespace

std::optional<InputFault> TForm1::FirstInputFault() {
  if (std::optional<InputFault> fault = ExchangeFileFault()) return fault;

  const NumberField fields[] = {
      {Edit1, Label1, Unit::Plain, Above(0), &ArcDimensionSettings::ms},
      {Edit4, Label3, Unit::PaperMm, AnyNumber(), &ArcDimensionSettings::dt},
      {Edit5, Label5, Unit::PaperMm, AtLeast(0), &ArcDimensionSettings::g},
      {Edit6, Label9, Unit::PaperMm, AtLeast(0), &ArcDimensionSettings::o},
      {Edit7, Label17, Unit::PaperMm, AboveAndUpTo(0, 1000), &ArcDimensionSettings::alen},
      {Edit8, Label16, Unit::Plain, AboveAndBelow(0, 180), &ArcDimensionSettings::aang},
  };
  // A distance that overflows once multiplied by the scale cannot be placed at all.
  const double scale = CurrentLayerGroupScale(*JG);
  for (const NumberField& field : fields) {
    const double value = ToReal(field.edit.Text);
    if (!field.accepted.Holds(value)) {
      return InputFault{&field.edit,
                        NotAcceptedNote(field.label.Caption, field.edit.Text, field.accepted)};
    }
    if (field.unit == Unit::PaperMm && !std::isfinite(value * scale)) return field.TooLarge();
  }

  const ArcDimensionSettings settings = DimensionSettings();
  const auto message = [](const char16_t* text) { return InputFault{nullptr, text}; };
  switch (FindArcDimensionFault(*JG, settings)) {
    case ArcDimensionFault::None:
      return std::nullopt;
    case ArcDimensionFault::CentreStartTooClose:
      return message(kCentreStartTooClose);
    case ArcDimensionFault::CentreEndTooClose:
      return message(kCentreEndTooClose);
    case ArcDimensionFault::ZeroLength:
      return message(kStartEndTooClose);
    case ArcDimensionFault::OutOfRange:
      break;
  }
  // Some derived number is out of range. The field that makes it so on its own gets the focus:
  // with every other field's value at 0 (no gap, no overshoot, no arrow), it still is. When the
  // points alone make it so, or no single field does, the points are out of range.
  ArcDimensionSettings neutral = settings;
  for (const NumberField& field : fields) neutral.*field.setting = 0.0;
  if (FindArcDimensionFault(*JG, neutral) != ArcDimensionFault::OutOfRange) {
    for (const NumberField& field : fields) {
      ArcDimensionSettings alone = neutral;
      alone.*field.setting = settings.*field.setting;
      if (FindArcDimensionFault(*JG, alone) == ArcDimensionFault::OutOfRange) {
        return field.TooLarge();
      }
    }
  }
  return message(kPointsOutOfRange);
}

void TForm1::Button1Click() {
  if (const std::optional<InputFault> fault = FirstInputFault()) {
    if (fault->field != nullptr) {
      // The field is focused with its text selected, ready to be typed over; the tip beside it
      // says what it accepts.
      SetFocus(*fault->field);
      ShowTip(*fault->field, fault->text);
    } else {
      ShowMessage(fault->text);
    }
    return;
  }
  OKflag = true;
  Close();
}

void TForm1::NumberEditChange(ui::Edit& edit) {
  edit.Text = HalfWidthNumberText(edit.Text);
}

void TForm1::Button2Click() {
  OKflag = false;
  Close();
}

void TForm1::Button3Click() {
  KeepPreviewSize();  // opened again, the pane comes back at the size it was closed at
  PreviewOpen = !PreviewOpen;
  ApplyPreviewOpen();
}

void TForm1::ApplyPreviewOpen() {
  PreviewPane.Visible = PreviewOpen;
  Resizable = PreviewOpen;
  const PaneSize designedWithPane = ClientSizeWithPane(kDesignedPaneSize);
  MinClientWidth = designedWithPane.width;
  MinClientHeight = designedWithPane.height;
  if (!PreviewOpen) {
    ClientWidth = form1_layout::kClientWidth;
    ClientHeight = form1_layout::kClientHeight;
    return;
  }
  // The pane keeps its designed place as its least room and takes the rest of the client area.
  const PaneSize client = ClientSizeWithPane(PreviewSize);
  ClientWidth = client.width;
  ClientHeight = client.height;
}

void TForm1::KeepPreviewSize() {
  if (PreviewOpen) PreviewSize = PaneSizeInClient(ClientWidth, ClientHeight);
}

void TForm1::FormClose() {
  if (OKflag) {
    RunGaibuProc();
    Fmx = Left;
    Fmy = Top;
    KeepPreviewSize();
    SaveDatFile();
    ReportUnwrittenFiles();
  }
  JG.reset();
}

void TForm1::ReportUnwrittenFiles() {
  if (UnwrittenFiles.empty()) return;
  const std::u16string exchangeFile = ExeDir + kExchangeFileName;
  const bool drawn =
      std::find(UnwrittenFiles.begin(), UnwrittenFiles.end(), exchangeFile) == UnwrittenFiles.end();
  std::u16string text = drawn ? kSettingsFileNotWritten : kExchangeFileNotWritten;
  for (const std::u16string& file : UnwrittenFiles) text += u"\n" + file;
  text += u"\n";
  text += kWhatToCheckWhenNotWritten;
  ShowMessage(text);
}

ArcDimensionSettings TForm1::DimensionSettings() const {
  ArcDimensionSettings settings;
  settings.k1 = ComboBox1.ItemIndex;
  settings.k2 = ComboBox2.ItemIndex;
  settings.ms = ToReal(Edit1.Text);
  settings.s = ComboBox3.ItemIndex;
  settings.prefix = Edit2.Text;
  settings.suffix = Edit3.Text;
  settings.dt = ToReal(Edit4.Text);
  settings.g = ToReal(Edit5.Text);
  settings.o = std::fabs(ToReal(Edit6.Text));
  settings.comma = CheckBox1.Checked;
  settings.unit = CheckBox2.Checked;
  settings.alen = ToReal(Edit7.Text);
  settings.aang = ToReal(Edit8.Text);
  settings.metres = RadioButton2.Checked;
  settings.precision = ComboBox4.ItemIndex;
  if (DimensionDirection && JG != nullptr) {
    settings.directionPoint = DirectionPointOnRay(ReadDimensionPoints(*JG), *DimensionDirection);
  }
  return settings;
}

void TForm1::RunGaibuProc() {
  const ArcDimensionSettings settings = DimensionSettings();
  const StatusTextSink showStatus = [this](const std::u16string& text) {
    LabelM.Caption = text;
    RepaintNow(LabelM);
  };
  const std::u16string exchangeFile = ExeDir + kExchangeFileName;
  if (JG != nullptr && !DrawArcDimension(*JG, settings, exchangeFile, showStatus)) {
    UnwrittenFiles.push_back(exchangeFile);
  }
}
