// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/Trend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace aeris::room {
namespace {

// Fixture shared by the Trend tests. The comparison is built once for the whole suite and kept
// behind the static pointer. Each test gets its own Trend drawn over that comparison.
class DayTrend : public ::testing::Test {
protected:
    // It is built once rather than per test because every test only reads the same comparison.
    // TearDownTestSuite deletes it after the last test.
    static void SetUpTestSuite() { day = new DayComparison(runComparison(dayAtHome(), kDefaultTimeLapse)); }
    static void TearDownTestSuite() { delete day; }
    static DayComparison* day;
    // This runs when a test's fixture is constructed, which googletest does after SetUpTestSuite,
    // so *day is already set.
    Trend trend{dayAtHome(), *day};
    // The rows of the FanRule::Demand run, which the strip and figure checks draw.
    const std::vector<MinuteRow>& demand() const { return day->of(FanRule::Demand); }
};
// Null until SetUpTestSuite runs.
DayComparison* DayTrend::day = nullptr;

// The edges count as inside, so a shape that just touches the border of the strip passes.
bool inside(const TrendRect& r, double x, double y) {
    return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

// Repainting a sample's strip is enough: everything that the sample draws, its lines with their
// width, and the old and the new cursor lie within it.
TEST_F(DayTrend, a_samples_shapes_and_the_cursor_lie_within_its_strip) {
    for (std::size_t i = 0; i < demand().size(); ++i) {
        const TrendRect strip = trend.strip(i);
        const TrendShapes s = trend.sample(demand(), i);
        for (const TrendLine& l : s.lines) {
            // A line of width w reaches w/2 past its end points on every side. The bounding box
            // grown by w/2 must fit in the strip: a line from (10,5) to (12,8) with width 2 must
            // cover (9,4) to (13,9).
            ASSERT_TRUE(inside(strip, std::min(l.x1, l.x2) - l.width / 2, std::min(l.y1, l.y2) - l.width / 2))
                << i;
            ASSERT_TRUE(inside(strip, std::max(l.x1, l.x2) + l.width / 2, std::max(l.y1, l.y2) + l.width / 2))
                << i;
        }
        for (const TrendBox& b : s.boxes)
            ASSERT_TRUE(inside(strip, b.x, b.y) && inside(strip, b.x + b.w, b.y + b.h)) << i;
        // The cursor at i and at i + 1, the positions before and after stepping over sample i, are
        // checked with half a pixel on each side of their x.
        for (const TrendLine& c : {trend.cursor(i), trend.cursor(i + 1)})
            ASSERT_TRUE(inside(strip, c.x1 - 0.5, c.y1) && inside(strip, c.x2 + 0.5, c.y2)) << i;
        // Mapping the strip's x range back to rows must give first ≤ i < last, so repainting the
        // strip redraws sample i.
        const auto [first, last] = trend.rowsWithin(strip.x, strip.x + strip.w);
        ASSERT_LE(first, i);
        ASSERT_GT(last, i);
        // The first line of each sample must start where the previous sample's first line ended,
        // or the curve would show gaps between strips.
        if (i > 0) {
            const TrendShapes before = trend.sample(demand(), i - 1);
            ASSERT_EQ(s.lines[0].x1, before.lines[0].x2) << "the CO2 curve is broken at " << i;
            ASSERT_EQ(s.lines[0].y1, before.lines[0].y2) << "the CO2 curve is broken at " << i;
        }
    }
}

// The stripes behind the curve change colour at the demo's CO2 bands, 1000 and 1500 ppm.
TEST_F(DayTrend, its_stripes_are_the_demos_co2_bands) {
    const std::vector<TrendBox>& boxes = trend.frame().boxes;
    std::vector<const TrendBox*> stripes;
    // Stripes are the boxes as wide as the first frame box, with a different fill, whose top lies
    // within its vertical span.
    for (const TrendBox& b : boxes) {
        if (b.w == boxes[0].w && b.fill != boxes[0].fill && b.y < boxes[0].y + boxes[0].h &&
            b.y >= boxes[0].y)
            stripes.push_back(&b);
    }
    ASSERT_GE(stripes.size(), 3u);
    // A sample at 1000 ppm is drawn on the border of the green and orange stripes.
    std::vector<MinuteRow> rows(2);
    // Two equal rows make sample 1 a flat segment, so its end y is the screen height of that CO2
    // level.
    rows[0].co2_ppm = rows[1].co2_ppm = 1000.0;
    rows[0].bathroomRh_percent = rows[1].bathroomRh_percent = 50.0;
    const double y1000 = trend.sample(rows, 1).lines[0].y2;
    rows[0].co2_ppm = rows[1].co2_ppm = 1500.0;
    const double y1500 = trend.sample(rows, 1).lines[0].y2;
    // The borders must fall exactly on the levels: the first stripe starts at 1000 ppm where the
    // second ends, and the second starts at 1500 ppm where the third ends.
    EXPECT_DOUBLE_EQ(stripes[0]->y, y1000); // green below 1000
    EXPECT_DOUBLE_EQ(stripes[1]->y + stripes[1]->h, y1000);
    EXPECT_DOUBLE_EQ(stripes[1]->y, y1500); // orange up to 1500
    EXPECT_DOUBLE_EQ(stripes[2]->y + stripes[2]->h, y1500);
}

// Collects the shapes' texts in drawing order, so whole figure panels can be compared.
std::vector<std::string> textsOf(const TrendShapes& s) {
    std::vector<std::string> texts;
    for (const TrendText& t : s.texts)
        texts.push_back(t.text);
    return texts;
}

// The figures are those of the runs' rows, each in its own column, and they move at full hours.
TEST_F(DayTrend, shows_each_runs_figures_in_its_column) {
    const std::vector<std::string> texts = textsOf(trend.figures(demand(), demand().size()));
    // Finds a label and returns the three texts after it, the columns for demand, low and high. A
    // missing label records a failure and yields an empty row instead of reading past the end.
    auto row = [&](const std::string& label) {
        const auto at = std::find(texts.begin(), texts.end(), label);
        EXPECT_NE(at, texts.end()) << label;
        return at == texts.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, at + 4);
    };
    const DayFigures f[3] = {figuresOf(demand()), figuresOf(day->of(FanRule::Low)),
                             figuresOf(day->of(FanRule::High))};
    EXPECT_EQ(row("Lüfterenergie"), (std::vector<std::string>{germanNumber(f[0].fanEnergy_Wh, 0) + " Wh",
                                                              germanNumber(f[1].fanEnergy_Wh, 0) + " Wh",
                                                              germanNumber(f[2].fanEnergy_Wh, 0) + " Wh"}));
    EXPECT_EQ(row("CO2 über 1000 ppm"),
              (std::vector<std::string>{hoursText(f[0].hoursCo2Above1000), hoursText(f[1].hoursCo2Above1000),
                                        hoursText(f[2].hoursCo2Above1000)}));
    EXPECT_EQ(row("Luft gefördert")[2], "7200 m³");
    EXPECT_EQ(texts[0], "Bilanz 00:00 bis 24:00");

    // Rows up to 119 give the same panel as 60, and 120 changes it. The figures only move when a
    // full hour of rows is complete, which figuresChangeAt reports too.
    EXPECT_EQ(textsOf(trend.figures(demand(), 119)), textsOf(trend.figures(demand(), 60)));
    EXPECT_NE(textsOf(trend.figures(demand(), 120)), textsOf(trend.figures(demand(), 119)));
    EXPECT_FALSE(Trend::figuresChangeAt(119));
    EXPECT_TRUE(Trend::figuresChangeAt(120));
}

TEST(TrendTexts, write_numbers_the_german_way) {
    // Decimal comma and one decimal for hours, so 2.26 becomes "2,3 h". With 0 digits, 5207.4
    // becomes "5207", with no thousands separator.
    EXPECT_EQ(hoursText(2.26), "2,3 h");
    EXPECT_EQ(hoursText(0.0), "0,0 h");
    EXPECT_EQ(germanNumber(5207.4, 0), "5207");
}

} // namespace
} // namespace aeris::room
