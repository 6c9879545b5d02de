// tab_text_place_test.cpp - the tab texts of a stored insert list printed end to end: whatever their direction,
// on portrait and landscape sheets and for every tab of a set, each text lies on its own tab, as the job's
// commands place it, and a text longer than its tab is cut at the tab's edges by the job's clip path.
#include "job_sheets.h"
#include "stored_insert_list.h"
#include "support/printer_fixture.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TabTextPlace = PrinterWorldTest;

// The index paper of the list: the A4 tab sheet, 210 x 297 mm with a strip 12 mm wide, five tabs.
constexpr WORD kTabPaperA4 = 1033;
constexpr int kTabs = 5;
constexpr int kTopMargin = 10;      // millimetres
constexpr int kBottomMargin = 10;
constexpr int kTabSpace = 2;
constexpr double kSheetWidth = 2100;   // tenths of a millimetre
constexpr double kTabWidth = 2220;
constexpr double kSheetLength = 2970;

// An index sheet before each of pages 1 to kTabs, tab k of the set on the k-th, the text's position cycling
// through the start, middle and end of the tab.
std::vector<INTERSHEET_ENTRY> TabEntries(SHORT direction)
{
    std::vector<INTERSHEET_ENTRY> entries;
    for (int k = 1; k <= kTabs; ++k) {
        const char16_t digit = static_cast<char16_t>(u'0' + k);
        INTERSHEET_ENTRY entry = InsertEntry(6, std::u16string(1, digit));
        entry.PrnTabIndex = 1;
        CopyText(&entry.TabText, (u"Tab" + std::u16string(1, digit)).c_str());
        entry.PrnTabIndexNo = static_cast<SHORT>(k);
        entry.TabTextOrient = direction;
        entry.TabTextAlign = static_cast<SHORT>(1 + (k - 1) % 3);
        CopyText(&entry.TabTextFontName, u"ＭＳ Ｐゴシック");
        entry.TabTextFontStyle = 1;
        entry.TabTextFontSize = 12;
        entries.push_back(entry);
    }
    return entries;
}

INDEX_PAPER_SETTINGS TabPaper()
{
    INDEX_PAPER_SETTINGS paper = {};
    paper.TabPaperSize = kTabPaperA4;
    paper.TabIndexNum = kTabs;
    paper.TabTopMargin = kTopMargin;
    paper.TabBottomMargin = kBottomMargin;
    paper.TabIndexSpace = kTabSpace;
    return paper;
}

struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void Add(double x, double y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// Where an index sheet's text lies, in tenths of a millimetre on the sheet, from its commands: the tab's origin
// (millimetres), the printer font's size (points) and angle (degrees, counter-clockwise), and each character's
// baseline point (dots from the origin). A character covers its advance along the baseline, a quarter of its
// size below it and its size above. The dots per tenth of a millimetre come from the sheet's white ground.
// The clip path ("phb 3" to "phe", made the clip by "cpp 3 3 e") is in dots from the origin too; it clips the
// characters when it comes before them and no other clip is selected ("cps", "cpc", "cpb") up to the last.
struct TabText {
    Box box;
    size_t characters = 0;
    bool clipped = false;
    Box clip;
    std::string fault;
};

// The points of a path's "mta" (absolute) and "ltr" (steps from the point before) commands.
void AddPathPoints(const std::string& command, std::vector<std::pair<double, double>>& points)
{
    std::istringstream in(command.substr(4));
    double x = 0, y = 0;
    if (command.compare(0, 4, "mta ") == 0) {
        in >> x >> y;
        points.emplace_back(x, y);
        return;
    }
    size_t n = 0;
    in >> n;
    for (size_t i = 0; i < n && !points.empty() && in >> x >> y; ++i)
        points.emplace_back(points.back().first + x, points.back().second + y);
}

TabText ReadTabText(const JobLayout& layout, int sheet, bool landscape)
{
    TabText text;
    double originX = 0, originY = 0, size = 0, angle = 0, dotsPerTenth = 0;
    int origins = 0;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<double, double>> path;
    enum { NoClip, InPath, PathDone, Clipping } clip = NoClip;
    size_t clippedCharacters = 0;   // the characters drawn before another clip replaced the path's
    for (const JobCommand& command : layout.commands) {
        if (command.sheet != sheet)
            continue;
        const char* c = command.text.c_str();
        double a = 0, b = 0;
        if (command.word == "rct" && std::sscanf(c, "rct 0 0 %lf %lf", &a, &b) == 2)
            dotsPerTenth = (landscape ? b : a) / kTabWidth;
        else if (command.word == "org" && std::sscanf(c, "org %%%lf %%%lf", &a, &b) == 2 && ++origins == 2)
            originX = a * 10, originY = b * 10;
        else if (command.word == "fop" && std::sscanf(c, "fop %%%lf", &a) == 1)
            size = a;
        else if (command.word == "for" && std::sscanf(c, "for %%%lf", &a) == 1)
            angle = a;
        else if (command.word == "txo" && std::sscanf(c, "txo #%*x %lf %lf", &a, &b) == 2)
            points.emplace_back(a, b);
        else if (command.text == "phb 3" && origins == 2)
            clip = InPath, path.clear();
        else if (clip == InPath && (command.word == "mta" || command.word == "ltr"))
            AddPathPoints(command.text, path);
        else if (clip == InPath && command.word == "phe")
            clip = PathDone;
        else if (clip == PathDone && command.text == "cpp 3 3 e" && points.empty())
            clip = Clipping, clippedCharacters = SIZE_MAX;
        else if (clip == Clipping && (command.word == "cps" || command.word == "cpc" || command.word == "cpb"))
            clippedCharacters = std::min(clippedCharacters, points.size());
    }
    if (dotsPerTenth <= 0 || origins != 2 || size <= 0 || points.empty()) {
        text.fault = "no white ground, tab origin, font or characters on the sheet";
        return text;
    }
    if (clip == Clipping && clippedCharacters >= points.size() && !path.empty()) {
        text.clipped = true;
        for (const auto& [x, y] : path)
            text.clip.Add(originX + x / dotsPerTenth, originY + y / dotsPerTenth);
    }
    const double em = size * 254 / 72;   // tenths of a millimetre
    const double turn = angle * std::numbers::pi / 180;
    const double alongX = std::cos(turn), alongY = -std::sin(turn);   // the baseline's way, y downwards
    const double upX = -std::sin(turn), upY = -std::cos(turn);
    for (size_t i = 0; i < points.size(); ++i) {
        const double x = originX + points[i].first / dotsPerTenth;
        const double y = originY + points[i].second / dotsPerTenth;
        // A character's advance is the way to the next one; the last takes its neighbour's.
        const size_t next = i + 1 < points.size() ? i + 1 : i;
        const size_t from = i + 1 < points.size() ? i : i - std::min<size_t>(i, 1);
        const double advance = std::hypot(points[next].first - points[from].first,
                                          points[next].second - points[from].second) / dotsPerTenth;
        for (const double s : {0.0, advance})
            for (const double t : {-em / 4, em})
                text.box.Add(x + s * alongX + t * upX, y + s * alongY + t * upY);
    }
    text.characters = points.size();
    return text;
}

// Tab k's own part of the strip, in tenths of a millimetre on the sheet: the strip beside the sheet's width,
// the tab's share of the length after the margins and between the gaps. The strip lies on the right of a
// portrait sheet and along the bottom of a landscape one, whose length runs from the right.
Box TabRect(const INDEX_PAPER_SETTINGS& paper, int k, bool landscape)
{
    const int tabs = paper.TabIndexNum;
    const double tab = std::floor((kSheetLength + tabs / 2 - 10 * paper.TabTopMargin - 10 * paper.TabBottomMargin -
                                   (tabs - 1) * 10 * paper.TabIndexSpace) / tabs);
    const double start = 10 * paper.TabTopMargin + (k - 1) * (10 * paper.TabIndexSpace + tab);
    Box rect;
    if (landscape) {
        rect.Add(kSheetLength - start - tab, kSheetWidth);
        rect.Add(kSheetLength - start, kTabWidth);
    } else {
        rect.Add(kSheetWidth, start);
        rect.Add(kTabWidth, start + tab);
    }
    return rect;
}

// The most tabs a set of index paper has.
constexpr int kMaxTabs = 15;

// For each tab of a set of the given count on the A4 tab sheet, an index sheet in each direction, before pages 1,
// 2, ... in turn: "Chapter k" in 12 points, longer than the tab once the set has many tabs, at the start, middle
// or end of the tab.
std::vector<INTERSHEET_ENTRY> ChapterEntries(int tabs)
{
    std::vector<INTERSHEET_ENTRY> entries;
    for (int k = 1; k <= tabs; ++k) {
        for (const SHORT direction : {1, 2, 3}) {
            const std::string page = std::to_string(entries.size() + 1);
            INTERSHEET_ENTRY entry = InsertEntry(6, std::u16string(page.begin(), page.end()));
            entry.PrnTabIndex = 1;
            const std::string text = "Chapter " + std::to_string(k);
            CopyText(&entry.TabText, std::u16string(text.begin(), text.end()).c_str());
            entry.PrnTabIndexNo = static_cast<SHORT>(k);
            entry.TabTextOrient = direction;
            entry.TabTextAlign = static_cast<SHORT>(1 + (k + direction) % 3);
            CopyText(&entry.TabTextFontName, u"ＭＳ Ｐゴシック");
            entry.TabTextFontStyle = 1;
            entry.TabTextFontSize = 12;
            entries.push_back(entry);
        }
    }
    return entries;
}

std::string Describe(const Box& box)
{
    std::ostringstream out;
    out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
    return out.str();
}

} // namespace

TEST_F(TabTextPlace, EveryDirectionOnEitherOrientationLandsOnItsOwnTab)
{
    constexpr double kRounding = 1;   // tenths of a millimetre: the origin is written in hundredths of one
    ASSERT_FALSE(PrintRectanglePages(kPrinterName, {}, 1).empty()) << "the first job seeds the stored lists";
    for (const SHORT orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
        for (const SHORT direction : {1, 2, 3}) {
            const bool landscape = orientation == DMORIENT_LANDSCAPE;
            SCOPED_TRACE(testing::Message() << (landscape ? "landscape" : "portrait") << ", direction " << direction);
            StoreInsertList(m_hPrinter, kPrinterName, TabEntries(direction), TabPaper());
            const JobLayout layout = ReadJobLayout(
                PrintRectanglePages(kPrinterName, InsertListDevmode(kPrinterName, orientation, DMDUP_SIMPLEX), kTabs));
            ASSERT_EQ(layout.fault, "");
            ASSERT_EQ(layout.sheets, 2 * kTabs) << "an index sheet before every page";
            for (int k = 1; k <= kTabs; ++k) {
                SCOPED_TRACE(testing::Message() << "tab " << k);
                const TabText text = ReadTabText(layout, 2 * (k - 1), landscape);
                ASSERT_EQ(text.fault, "");
                EXPECT_EQ(text.characters, 4u) << "\"Tab" << k << "\" in the printer's font";
                const Box tab = TabRect(TabPaper(), k, landscape);
                const Box& box = text.box;
                EXPECT_TRUE(box.left >= tab.left - kRounding && box.right <= tab.right + kRounding &&
                            box.top >= tab.top - kRounding && box.bottom <= tab.bottom + kRounding)
                    << "text (" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
                    << "), tab (" << tab.left << ", " << tab.top << ")-(" << tab.right << ", " << tab.bottom << ")";
            }
        }
    }
}

TEST_F(TabTextPlace, ATextLongerThanItsTabIsCutAtTheTabsEdgesForEveryTabCount)
{
    constexpr double kRounding = 1;   // tenths of a millimetre: a pixel, and the origin in hundredths
    ASSERT_FALSE(PrintRectanglePages(kPrinterName, {}, 1).empty()) << "the first job seeds the stored lists";
    int overlong = 0;
    for (int tabs = 2; tabs <= kMaxTabs; ++tabs) {
        INDEX_PAPER_SETTINGS paper = TabPaper();
        paper.TabIndexNum = static_cast<BYTE>(tabs);
        const std::vector<INTERSHEET_ENTRY> entries = ChapterEntries(tabs);
        StoreInsertList(m_hPrinter, kPrinterName, entries, paper);
        for (const SHORT orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
            const bool landscape = orientation == DMORIENT_LANDSCAPE;
            const int pages = static_cast<int>(entries.size());
            const JobLayout layout = ReadJobLayout(
                PrintRectanglePages(kPrinterName, InsertListDevmode(kPrinterName, orientation, DMDUP_SIMPLEX), pages));
            ASSERT_EQ(layout.fault, "");
            ASSERT_EQ(layout.sheets, 2 * pages) << "an index sheet before every page";
            for (int i = 0; i < pages; ++i) {
                const INTERSHEET_ENTRY& entry = entries[static_cast<size_t>(i)];
                SCOPED_TRACE(testing::Message() << tabs << " tabs, " << (landscape ? "landscape" : "portrait")
                                                << ", tab " << entry.PrnTabIndexNo << ", direction "
                                                << entry.TabTextOrient << ", position " << entry.TabTextAlign);
                const TabText text = ReadTabText(layout, 2 * i, landscape);
                ASSERT_EQ(text.fault, "");
                const Box tab = TabRect(paper, entry.PrnTabIndexNo, landscape);
                const Box& box = text.box;
                overlong += box.right - box.left > tab.right - tab.left + kRounding ||
                            box.bottom - box.top > tab.bottom - tab.top + kRounding;
                ASSERT_TRUE(text.clipped) << "no clip path in effect for the characters";
                // The clip is the tab: it cuts the text at the tab's edges and nowhere else.
                const Box& clip = text.clip;
                EXPECT_TRUE(std::abs(clip.left - tab.left) <= kRounding &&
                            std::abs(clip.right - tab.right) <= kRounding &&
                            std::abs(clip.top - tab.top) <= kRounding &&
                            std::abs(clip.bottom - tab.bottom) <= kRounding)
                    << "clip " << Describe(clip) << ", tab " << Describe(tab);
                // What the printer draws of the text lies on its tab, and some of it does.
                const Box drawn = {std::max(box.left, clip.left), std::max(box.top, clip.top),
                                   std::min(box.right, clip.right), std::min(box.bottom, clip.bottom)};
                EXPECT_TRUE(drawn.left < drawn.right && drawn.top < drawn.bottom)
                    << "text " << Describe(box) << " misses its tab " << Describe(tab);
                EXPECT_TRUE(drawn.left >= tab.left - kRounding && drawn.right <= tab.right + kRounding &&
                            drawn.top >= tab.top - kRounding && drawn.bottom <= tab.bottom + kRounding)
                    << "drawn " << Describe(drawn) << ", tab " << Describe(tab);
            }
        }
    }
    EXPECT_GT(overlong, 0) << "some texts must run past their tabs for the clip to matter";
}
