// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/DayRun.h"
#include "room/HeadlessDemo.h"
#include "room/Room.h"

#include <gtest/gtest.h>

#include <sstream>

namespace aeris::room {
namespace {

// The headless demo, with a log of what the room did to it: clicks by the minute they came in.
class WatchedDemo : public DemoPort {
public:
    HeadlessDemo demo;
    const Room* room = nullptr;
    std::vector<int> clickMinutes;
    int sliderSteps = 0;

    void stepSlider(WidgetId slider, int position) override {
        ++sliderSteps;
        demo.stepSlider(slider, position);
    }
    void clickStageButton() override {
        clickMinutes.push_back(room ? static_cast<int>(room->now_ms() / Room::kMinute_ms) : -1);
        demo.clickStageButton();
    }
    int sliderPosition(WidgetId slider) const override { return demo.sliderPosition(slider); }
    const SimulationState& demoState() const override { return demo.demoState(); }
};

struct SourcesAt {
    const char* clock;
    int minute;
    int awake, asleep;
    double dwelling_g_h, bathroom_g_h;
};

// Each event holds from its own minute, not one earlier and not one later.
TEST(DayAtHome, its_events_take_effect_at_their_minutes) {
    const std::vector<MinuteRow> rows = runDay(dayAtHome(), kDefaultTimeLapse, FanRule::Demand);
    ASSERT_EQ(rows.size(), 1440u);
    const SourcesAt cases[] = {
        {"00:00", 0, 0, 4, 120, 0},    {"06:29", 389, 0, 4, 120, 0},     {"06:30", 390, 4, 0, 240, 0},
        {"06:39", 399, 4, 0, 240, 0},  {"06:40", 400, 4, 0, 240, 2500},  {"06:49", 409, 4, 0, 240, 2500},
        {"06:50", 410, 4, 0, 240, 0},  {"07:00", 420, 4, 0, 1240, 2500}, {"07:10", 430, 4, 0, 1240, 0},
        {"07:20", 440, 4, 0, 240, 0},  {"07:44", 464, 4, 0, 240, 0},     {"07:45", 465, 0, 0, 0, 0},
        {"15:00", 900, 2, 0, 120, 0},  {"18:00", 1080, 4, 0, 1240, 0},   {"18:45", 1125, 4, 0, 240, 0},
        {"19:00", 1140, 8, 0, 480, 0}, {"23:00", 1380, 4, 0, 240, 0},    {"23:30", 1410, 0, 4, 120, 0},
        {"23:59", 1439, 0, 4, 120, 0},
    };
    for (const SourcesAt& c : cases) {
        const MinuteRow& r = rows[static_cast<std::size_t>(c.minute)];
        EXPECT_EQ(r.minute, c.minute) << c.clock;
        EXPECT_EQ(clockText(r.minute), c.clock);
        EXPECT_EQ(r.sources.awake, c.awake) << c.clock;
        EXPECT_EQ(r.sources.asleep, c.asleep) << c.clock;
        EXPECT_EQ(r.sources.dwellingMoisture_g_h(), c.dwelling_g_h) << c.clock;
        EXPECT_EQ(r.sources.bathroomMoisture_g_h(), c.bathroom_g_h) << c.clock;
    }
}

// The host steps the switch with clicks on its button, two up at 19:00 and one round to stage 1
// at 23:00; the levels of the demo follow, and nothing else clicks.
TEST(DayAtHome, the_host_clicks_the_wall_switch_at_seven_and_eleven) {
    WatchedDemo watched;
    Room room(dayAtHome(), watched);
    watched.room = &room;
    while (!room.dayOver()) {
        watched.demo.controllerTick();
        room.advance(tick_ms(kDefaultTimeLapse));
    }
    EXPECT_EQ(watched.clickMinutes, (std::vector<int>{1140, 1140, 1380}));
    const std::vector<MinuteRow>& rows = room.rows();
    EXPECT_EQ(rows[1139].stageLevel, 0);
    EXPECT_EQ(rows[1140].stageLevel, 3);
    EXPECT_EQ(rows[1140].demandLevel, 3);
    EXPECT_EQ(rows[1140].speed, FanSpeed::High);
    EXPECT_EQ(rows[1379].stageLevel, 3);
    EXPECT_EQ(rows[1380].stageLevel, 1);
    EXPECT_EQ(watched.demoState().StageIndex, 0);
}

// A stage that someone chose in between is stepped on from where it stands.
TEST(DayAtHome, the_host_steps_from_the_stage_a_visitor_left) {
    WatchedDemo watched;
    Room room(dayAtHome(), watched);
    watched.demo.clickStageButton(); // a visitor: stage 2
    watched.demo.clickStageButton(); // stage 3
    room.advance(1140 * Room::kMinute_ms);
    EXPECT_TRUE(watched.clickMinutes.empty());
    EXPECT_EQ(watched.demoState().StageIndex, 2);
}

struct PositionCase {
    double value;
    int position;
};

TEST(SliderPositions, show_the_clamped_values_in_the_sliders_steps) {
    const PositionCase co2[] = {{2100, 0},  {2000, 0},    {1992.6, 0}, {1992.4, 1},
                                {1000, 67}, {1007.5, 66}, {500, 100},  {420, 100}};
    for (const PositionCase& c : co2)
        EXPECT_EQ(co2SliderPosition(c.value), c.position) << c.value;
    const PositionCase rh[] = {{100, 50}, {80, 50},   {79.6, 50}, {79.4, 51},
                               {70, 60},  {59.5, 70}, {50, 80},   {35.8, 80}};
    for (const PositionCase& c : rh)
        EXPECT_EQ(humiditySliderPosition(c.value), c.position) << c.value;
}

// Every sample shows its air on the sliders, and the demo's levels are those of the slider values'
// bands, as its own handlers computed them.
TEST(DayAtHome, the_sliders_and_levels_follow_the_air) {
    for (FanRule run : kRuns) {
        for (const MinuteRow& r : runDay(dayAtHome(), kDefaultTimeLapse, run)) {
            ASSERT_EQ(r.co2Position, co2SliderPosition(r.co2_ppm)) << r.minute;
            ASSERT_EQ(r.humidityPosition, humiditySliderPosition(r.bathroomRh_percent)) << r.minute;
            const int ppm = co2FromPosition(r.co2Position);
            ASSERT_EQ(r.co2Level, ppm < 1000 ? 1 : ppm < 1500 ? 2 : 3) << r.minute;
            const int rh = humidityFromPosition(r.humidityPosition);
            ASSERT_EQ(r.humidityLevel, rh < 60 ? 1 : rh < 70 ? 2 : 3) << r.minute;
        }
    }
}

// The controller's next tick takes the highest level, and the room's next step runs at its flow.
TEST(Room, runs_at_the_flow_of_the_speed_that_the_controller_set) {
    HeadlessDemo demo;
    Room room(steady(2), demo);
    EXPECT_EQ(room.speed(), FanSpeed::Low);
    demo.stepSlider(WidgetId::TrackBar2, 65); // a person: 65 %, orange
    room.takeSliderValue(WidgetId::TrackBar2);
    EXPECT_EQ(room.speed(), FanSpeed::Low);
    demo.controllerTick();
    EXPECT_EQ(room.speed(), FanSpeed::Medium);
    const Air before = room.air();
    room.advance(30'000);
    EXPECT_DOUBLE_EQ(room.air().co2_ppm, advanceAir(before, steady(2).sourcesAt(0), 180.0, 30.0).co2_ppm);
}

// A person's slider move sets the air to what the slider shows, and the room goes on from there.
TEST(Room, takes_the_value_of_a_slider_that_a_person_moved) {
    HeadlessDemo demo;
    Room room(steady(1), demo, FanSpeed::Low);
    room.advance(10 * Room::kMinute_ms);
    demo.stepSlider(WidgetId::TrackBar1, 10); // 1850 ppm: a puff of CO2
    demo.stepSlider(WidgetId::TrackBar2, 80); // 50 %
    room.takeSliderValue(WidgetId::TrackBar1);
    room.takeSliderValue(WidgetId::TrackBar2);
    EXPECT_DOUBLE_EQ(room.air().co2_ppm, 1850.0);
    EXPECT_DOUBLE_EQ(bathroomRh(room.air()), 50.0);
    room.advance(1000);
    EXPECT_LT(room.air().co2_ppm, 1850.0);
    EXPECT_GT(room.air().co2_ppm, 1800.0);
    EXPECT_EQ(demo.sliderPosition(WidgetId::TrackBar1), co2SliderPosition(room.air().co2_ppm));
}

// With the fans held the samples do not depend on how the day is cut into ticks.
TEST(DayAtHome, with_the_fans_held_the_samples_do_not_depend_on_the_time_lapse) {
    for (FanRule run : {FanRule::Low, FanRule::High}) {
        const std::vector<MinuteRow> slow = runDay(dayAtHome(), kSlowestTimeLapse, run);
        for (int lapse : {97, kDefaultTimeLapse, kFastestTimeLapse}) {
            const std::vector<MinuteRow> other = runDay(dayAtHome(), lapse, run);
            ASSERT_EQ(other.size(), slow.size());
            for (std::size_t i = 0; i < slow.size(); ++i) {
                ASSERT_NEAR(other[i].co2_ppm, slow[i].co2_ppm, 1e-9) << lapse << " " << i;
                ASSERT_NEAR(other[i].bathroomRh_percent, slow[i].bathroomRh_percent, 1e-9)
                    << lapse << " " << i;
            }
        }
    }
}

TEST(Scenarios, start_settled_or_from_outdoor_air) {
    HeadlessDemo demo;
    const Room day(dayAtHome(), demo);
    EXPECT_DOUBLE_EQ(day.air().co2_ppm, 420.0 + 1e6 * 4 * 0.012 / 100.0); // four asleep at "low"
    EXPECT_DOUBLE_EQ(day.air().moisture_g_m3, 5.0 + 4 * 30.0 / 100.0);
    const Room steadyDay(steady(5), demo);
    EXPECT_DOUBLE_EQ(steadyDay.air().co2_ppm, 420.0);
    EXPECT_DOUBLE_EQ(steadyDay.air().bathroomMoisture_g_m3, 5.0);
    EXPECT_EQ(steadyDay.scenario().sourcesAt(800).awake, 5);
}

TEST(Scenarios, are_named_day_or_steady_with_one_to_eight_people) {
    for (const char* good : {"day", "steady:1", "steady:8"})
        EXPECT_TRUE(scenarioNamed(good)) << good;
    for (const char* bad : {"", "Day", "steady", "steady:", "steady:0", "steady:9", "steady:3x", "steady:+3",
                            "steady: 3", "night"})
        EXPECT_FALSE(scenarioNamed(bad)) << bad;
}

// The CSV's columns parsed back.
std::vector<std::vector<std::string>> parseCsv(const std::string& csv) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, ',');)
            cells.push_back(cell);
        lines.push_back(cells);
    }
    return lines;
}

// The figures that the trend shows are what the CSV's rows add up to, run by run; and the
// comparison says what it should: held high is never stuffy and costs most, held low is stuffy.
TEST(DayComparison, its_figures_are_the_sums_over_the_exported_rows) {
    const DayComparison day = runComparison(dayAtHome(), kDefaultTimeLapse);
    const auto lines = parseCsv(csvOf(day));
    ASSERT_EQ(lines.size(), 1u + 3u * 1440u);
    EXPECT_EQ(lines[0].size(), 17u);
    for (FanRule run : kRuns) {
        DayFigures sums;
        int rows = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto& cells = lines[i];
            ASSERT_EQ(cells.size(), 17u);
            if (cells[0] != runName(run))
                continue;
            ASSERT_EQ(std::stoi(cells[1]), rows);
            ++rows;
            sums.hoursCo2Above1000 += std::stod(cells[6]) > 1000.0 ? 1.0 / 60 : 0.0;
            sums.hoursCo2Above1400 += std::stod(cells[6]) > 1400.0 ? 1.0 / 60 : 0.0;
            sums.hoursRhAbove70 += std::stod(cells[7]) > 70.0 ? 1.0 / 60 : 0.0;
            sums.airMoved_m3 += std::stod(cells[15]) / 60;
            sums.fanEnergy_Wh += std::stod(cells[16]) / 60;
        }
        EXPECT_EQ(rows, 1440);
        const DayFigures f = figuresOf(day.of(run));
        EXPECT_NEAR(f.hoursCo2Above1000, sums.hoursCo2Above1000, 1e-9) << runName(run);
        EXPECT_NEAR(f.hoursCo2Above1400, sums.hoursCo2Above1400, 1e-9) << runName(run);
        EXPECT_NEAR(f.hoursRhAbove70, sums.hoursRhAbove70, 1e-9) << runName(run);
        EXPECT_NEAR(f.airMoved_m3, sums.airMoved_m3, 1e-6) << runName(run);
        EXPECT_NEAR(f.fanEnergy_Wh, sums.fanEnergy_Wh, 1440 * 0.005 / 60) << runName(run);
    }
    const DayFigures demand = figuresOf(day.of(FanRule::Demand));
    const DayFigures low = figuresOf(day.of(FanRule::Low));
    const DayFigures high = figuresOf(day.of(FanRule::High));
    EXPECT_NEAR(low.airMoved_m3, 2400.0, 1e-6);
    EXPECT_NEAR(high.airMoved_m3, 7200.0, 1e-6);
    EXPECT_GT(low.hoursCo2Above1400, 2.0);
    EXPECT_EQ(high.hoursCo2Above1000, 0.0);
    EXPECT_LT(demand.fanEnergy_Wh, high.fanEnergy_Wh / 2);
    EXPECT_LT(demand.hoursCo2Above1000, low.hoursCo2Above1000);
    EXPECT_LT(demand.hoursRhAbove70, low.hoursRhAbove70);
}

TEST(DayComparison, writes_its_lines_as_the_header_says) {
    const DayComparison day = runComparison(dayAtHome(), kDefaultTimeLapse);
    const std::string csv = csvOf(day);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), kCsvHeader);
    EXPECT_EQ(csvLine(FanRule::Demand, day.of(FanRule::Demand)[0]),
              "demand,0,0,4,120,0,900.00,35.84,73,80,1,1,0,1,low,100,11.89\n");
    EXPECT_EQ(csvLine(FanRule::High, day.of(FanRule::High)[1140]).substr(0, 5), "high,");
    EXPECT_NE(csvLine(FanRule::High, day.of(FanRule::High)[1140]).find(",high,300,216.96\n"),
              std::string::npos);
}

} // namespace
} // namespace aeris::room
