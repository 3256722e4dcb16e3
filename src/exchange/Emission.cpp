// Writing the entity store back as host commands: S_EntAll in arrival order, S_EntAllp with the
// lines of each curve joined into one polyline. Holding Esc stops either pass and discards the
// whole output buffer.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/StoreLookup.h"
#include "platform/Platform.h"

namespace {

// The keyboard is polled before every hundredth entry of the order table.
bool EscCheckDue(int32_t position) {
  return position % 100 == 0;
}

// A stored line that belongs to a curve, and where its entry stands in the order table.
struct CurveLine {
  int32_t crvNo;
  int32_t position;
  const TJwwEntLine* line;
};

// Calls visit with each curve's lines, by ascending curve number and in arrival order inside a
// curve, until visit returns false. Returns false when it was stopped.
template <typename Visit>
bool ForEachCurve(std::vector<CurveLine>& lines, Visit visit) {
  std::sort(lines.begin(), lines.end(), [](const CurveLine& a, const CurveLine& b) {
    return a.crvNo != b.crvNo ? a.crvNo < b.crvNo : a.position < b.position;
  });
  for (size_t first = 0; first < lines.size();) {
    size_t end = first + 1;
    while (end < lines.size() && lines[end].crvNo == lines[first].crvNo) ++end;
    if (!visit(std::span<const CurveLine>(lines).subspan(first, end - first))) return false;
    first = end;
  }
  return true;
}

}  // namespace

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  std::vector<std::u16string>().swap(t_Mem);
}

void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8) {
  const EmissionOverrides o{a1, a2, a3, a4, a5, a6, a7, a8};
  if (Zusun) SendMem(u"bz");
  for (int32_t i = 0; i < EntN; ++i) {
    if (EscCheckDue(i) && EscapePressed()) {
      StopJwwGaibu();
      break;
    }
    S_EntEntry(StoredEntryAt(*this, i), o);
  }
  // Back to the drawing's current layer, also after a stop.
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

// The first pass writes everything but the curve lines, which it collects; the second writes the
// curves one after another. Grouping the collected lines by curve number replaces a scan of the
// whole order table per curve number, so the pass costs O(N log N) and no more than the lines it
// writes for the curves. The keyboard is polled once before each curve that has lines: numbers
// without lines write nothing, so polling for them as well could only stop the pass earlier by
// the few microseconds it takes to count up to the next curve, yet would cost one poll per
// unused number (two billion for a curve numbered 2,000,000,000).
void TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                        int32_t a7, int32_t a8) {
  const EmissionOverrides o{a1, a2, a3, a4, a5, a6, a7, a8};
  if (Zusun) SendMem(u"bz");
  bool stopped = false;
  int32_t c = 0;  // the open polyline's curve number; 0 when none is open
  std::vector<CurveLine> curveLines;

  for (int32_t i = 0; i < EntN; ++i) {
    if (EscCheckDue(i) && EscapePressed()) {
      stopped = true;
      break;
    }
    const TJwwEntNo e = StoredEntryAt(*this, i);
    if (e.yn != kKindLine) {
      S_EntEntry(e, o);
      continue;
    }
    const TJwwEntLine* line = StoredRecordOf(*this, Kind<kKindLine>(), e.no);
    if (line == nullptr) continue;
    if (line->CrvNo > 0) {
      curveLines.push_back(CurveLine{line->CrvNo, i, line});
    } else {
      S_EntLineP(*line, i, c, o);  // opens no polyline
    }
  }

  if (!stopped) {
    // After a curve's last line, p names a position past the end of the order table.
    const int32_t pastEnd = EntN < std::numeric_limits<int32_t>::max() ? EntN + 1 : EntN;
    stopped = !ForEachCurve(curveLines, [&](std::span<const CurveLine> curve) {
      if (EscapePressed()) return false;
      // p is the position just before the curve's next line, so that S_EntLineP sees that line
      // next and keeps the polyline open across the entries between them.
      c = 0;
      for (size_t k = 0; k < curve.size(); ++k) {
        const int32_t p = k + 1 < curve.size() ? curve[k + 1].position - 1 : pastEnd;
        S_EntLineP(*curve[k].line, p, c, o);
      }
      return true;
    });
  }

  if (stopped) StopJwwGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}
