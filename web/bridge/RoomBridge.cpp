// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The room on the page (?room): the simulated home moves the page's sliders and clicks its wall
// switch through the same models that a person's input reaches, and hands the page the trend's
// shapes to draw, each tick only what its new samples add. The page's RoomTrend module is the
// room timer's clock and draws what it is given; every rule and number stays here.
#include "room/DayRun.h"
#include "room/Room.h"
#include "room/Trend.h"
#include "simulation/Colour.h"
#include "web/bridge/JsonObject.h"
#include "web/bridge/LedIndicatorBridge.h"
#include "web/bridge/PageEvents.h"
#include "web/bridge/TrackBarBridge.h"
#include "widgets/IntervalTimerModel.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageRoomStarted, (const char* json), { Module.room.started(UTF8ToString(json)); });
EM_JS(void, pageRoomRepaint, (const char* json), { Module.room.repaint(UTF8ToString(json)); });
EM_JS(void, pageRoomCsv, (const char* text), { Module.room.csv(UTF8ToString(text)); });
// clang-format on

constexpr std::array<int, 6> kTimeLapses = {60, 120, 240, 360, 720, 1440};
constexpr std::uint32_t kRoomTick_ms = 100;

// The page's demo as the room drives it: the sliders' models and the stage button's no-pointer
// click, so that the page shows every move and click as a person's.
class PageDemo final : public room::DemoPort {
public:
    void stepSlider(WidgetId slider, int position) override {
        TrackBarModel& model = pageTrackBar(slider);
        // A person dragging the thumb holds it: their hand wins until they let go.
        if (model.dragging())
            return;
        m_driving = true;
        model.step(position);
        m_driving = false;
    }
    void clickStageButton() override { clickLed(WidgetId::AbLED5); }
    int sliderPosition(WidgetId slider) const override { return pageTrackBar(slider).position(); }
    const SimulationState& demoState() const override { return pageSimulationState(); }

    bool driving() const { return m_driving; }

private:
    bool m_driving{false};
};

room::DayComparison heldRuns(const room::Scenario& scenario, int timeLapse) {
    room::DayComparison held;
    for (room::FanRule rule : {room::FanRule::Low, room::FanRule::High})
        held.rows[static_cast<std::size_t>(rule)] = room::runDay(scenario, timeLapse, rule);
    return held;
}

struct PageRoom {
    PageRoom(const room::Scenario& scenario, int lapse)
        : held(heldRuns(scenario, lapse)), day(scenario, demo), trend(scenario, held), timeLapse(lapse) {}

    PageDemo demo;
    room::DayComparison held;
    room::Room day;
    room::Trend trend;
    int timeLapse;
    bool paused{false};
    IntervalTimerModel timer;
};

std::unique_ptr<PageRoom> g_room;

// Appends to one text with no temporaries: the page's JSON is written often and the core stays small.
void putNumber(std::string& out, double value) {
    char text[24];
    out.append(text, static_cast<std::size_t>(std::snprintf(text, sizeof text, "%.2f,", value)));
}

void putColour(std::string& out, TColor colour) {
    char text[12];
    out.append(text, static_cast<std::size_t>(
                         std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", unsigned{redOf(colour)},
                                       unsigned{greenOf(colour)}, unsigned{blueOf(colour)})));
}

void openItem(std::string& list) {
    list += list.empty() ? "[" : ",[";
}

// Shapes as the page draws them: boxes [x, y, w, h, colour], lines [x1, y1, x2, y2, width, colour],
// texts [x, y, pixel size, text, colour, bold, align (-1 left, 0 centre, 1 right)].
void appendShapes(std::string& boxes, std::string& lines, std::string& texts,
                  const room::TrendShapes& shapes) {
    for (const room::TrendBox& b : shapes.boxes) {
        openItem(boxes);
        for (double v : {b.x, b.y, b.w, b.h})
            putNumber(boxes, v);
        putColour(boxes, b.fill);
        boxes += ']';
    }
    for (const room::TrendLine& l : shapes.lines) {
        openItem(lines);
        for (double v : {l.x1, l.y1, l.x2, l.y2, l.width})
            putNumber(lines, v);
        putColour(lines, l.colour);
        lines += ']';
    }
    for (const room::TrendText& t : shapes.texts) {
        openItem(texts);
        for (double v : {t.x, t.y, static_cast<double>(t.pixelSize)})
            putNumber(texts, v);
        JsonObject quoted; // for the text's escaping
        quoted.add("t", t.text);
        const std::string object = quoted.text();
        texts.append(object, 5, object.size() - 6);
        texts += ',';
        putColour(texts, t.colour);
        texts += t.bold ? ",true," : ",false,";
        texts += t.align == room::TrendAlign::Left     ? "-1]"
                 : t.align == room::TrendAlign::Centre ? "0]"
                                                       : "1]";
    }
}

std::string shapesJson(const std::vector<room::TrendShapes>& parts) {
    std::string boxes, lines, texts;
    for (const room::TrendShapes& part : parts)
        appendShapes(boxes, lines, texts, part);
    return "{\"boxes\":[" + boxes + "],\"lines\":[" + lines + "],\"texts\":[" + texts + "]}";
}

std::string rectJson(const room::TrendRect& r) {
    std::string out = "[";
    for (double v : {r.x, r.y, r.w, r.h})
        putNumber(out, v);
    out.back() = ']';
    return out;
}

// What to draw over a cleared rectangle of the trend: the samples that reach into it, the cursor
// and, where it touches them, the figures. The page draws its stored frame first.
std::string repaintJson(const room::TrendRect& area) {
    PageRoom& r = *g_room;
    const std::vector<room::MinuteRow>& rows = r.day.rows();
    std::vector<room::TrendShapes> parts;
    const auto [first, last] = r.trend.rowsWithin(area.x, area.x + area.w);
    for (std::size_t i = first; i < std::min(last, rows.size()); ++i)
        parts.push_back(r.trend.sample(rows, i));
    room::TrendShapes cursor;
    cursor.lines.push_back(r.trend.cursor(rows.size()));
    parts.push_back(cursor);
    const room::TrendRect f = r.trend.figuresRect();
    if (f.x < area.x + area.w && area.x < f.x + f.w && f.y < area.y + area.h && area.y < f.y + f.h)
        parts.push_back(r.trend.figures(rows, rows.size()));
    return "{\"rect\":" + rectJson(area) + ",\"shapes\":" + shapesJson(parts) +
           ",\"samples\":" + std::to_string(rows.size()) + ",\"clock\":\"" +
           room::clockText(
               static_cast<int>(std::min(r.day.now_ms(), room::Room::kDay_ms) / room::Room::kMinute_ms)) +
           "\"}";
}

room::TrendRect unite(const room::TrendRect& a, const room::TrendRect& b) {
    const double x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
    const double x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
    return {x1, y1, x2 - x1, y2 - y1};
}

void repaintAll() {
    pageRoomRepaint(repaintJson({0, 0, room::Trend::kWidth, room::Trend::kHeight}).c_str());
}

// A person's own move: the air takes what the slider shows (a window opened, a puff of CO2).
void sliderReported(WidgetId slider) {
    if (g_room && !g_room->demo.driving() && (slider == WidgetId::TrackBar1 || slider == WidgetId::TrackBar2))
        g_room->day.takeSliderValue(slider);
}

double waitUntilDue(const IntervalTimerModel& model, double nowMs) {
    return std::max(0.0, std::ceil(model.nextDue() - nowMs));
}

} // namespace

} // namespace aeris

using namespace aeris;

extern "C" {

// Starts the room on "a day at home" at a time-lapse (60..1440, else the default): the page gets
// its texts and the trend's frame, then the first paint. Returns the wait until the first tick.
EMSCRIPTEN_KEEPALIVE double aeris_room_start(int timeLapse) {
    if (timeLapse < room::kSlowestTimeLapse || timeLapse > room::kFastestTimeLapse)
        timeLapse = room::kDefaultTimeLapse;
    const room::Scenario scenario = room::dayAtHome();
    g_room = std::make_unique<PageRoom>(scenario, timeLapse);
    watchPageTrackBars(sliderReported);
    g_room->day.restart();

    JsonObject ui;
    ui.add("title", "Ein Tag im Zeitraffer – " + scenario.title);
    ui.add("label", "Verlauf des Tages");
    ui.add("speed", "Zeitraffer:");
    ui.add("pause", "Pause");
    ui.add("resume", "Weiter");
    ui.add("restart", "Neu starten");
    ui.add("csv", "CSV herunterladen");
    ui.add("csvName", "aeris400-tag.csv");
    ui.add("toggle", "Tag");
    ui.add("toggleLabel", "Einen Tag simulieren");
    ui.addArray("lapses", kTimeLapses);
    ui.add("lapse", timeLapse);
    ui.add("width", static_cast<int>(room::Trend::kWidth));
    ui.add("height", static_cast<int>(room::Trend::kHeight));
    ui.addObject("frame", shapesJson({g_room->trend.frame()}));
    pageRoomStarted(ui.text().c_str());
    repaintAll();

    IntervalTimerModel& timer = g_room->timer;
    timer.setInterval(kRoomTick_ms);
    timer.setEnabled(true);
    timer.setHasHandler(true);
    timer.restart(pageNow());
    return waitUntilDue(timer, pageNow());
}

// The page's clock fired: one step of the day, and the strips of its new samples repainted.
// Returns the wait until the next tick, or -1 without a room.
EMSCRIPTEN_KEEPALIVE double aeris_room_tick() {
    if (!g_room)
        return -1;
    PageRoom& r = *g_room;
    const double now = pageNow();
    r.timer.tick(now);
    const double wait = waitUntilDue(r.timer, now);
    if (r.paused || r.day.dayOver())
        return wait;
    const std::size_t before = r.day.rows().size();
    r.day.advance(room::tick_ms(r.timeLapse));
    const std::size_t after = r.day.rows().size();
    if (after > before) {
        // The new samples' strips, and apart from them the figures where a full hour changed them.
        room::TrendRect dirty = r.trend.strip(before);
        bool figures = false;
        for (std::size_t i = before; i < after; ++i) {
            dirty = unite(dirty, r.trend.strip(i));
            figures = figures || room::Trend::figuresChangeAt(i + 1);
        }
        pageRoomRepaint(repaintJson(dirty).c_str());
        if (figures)
            pageRoomRepaint(repaintJson(r.trend.figuresRect()).c_str());
    }
    return wait;
}

EMSCRIPTEN_KEEPALIVE void aeris_room_set_time_lapse(int timeLapse) {
    if (g_room && timeLapse >= room::kSlowestTimeLapse && timeLapse <= room::kFastestTimeLapse)
        g_room->timeLapse = timeLapse;
}

EMSCRIPTEN_KEEPALIVE void aeris_room_set_paused(bool paused) {
    if (g_room)
        g_room->paused = paused;
}

EMSCRIPTEN_KEEPALIVE void aeris_room_restart() {
    if (!g_room)
        return;
    g_room->day.restart();
    repaintAll();
}

// The day as the desktop's export writes it at the room's time-lapse: the three runs, computed
// at once with no window.
EMSCRIPTEN_KEEPALIVE void aeris_room_csv() {
    if (g_room)
        pageRoomCsv(room::csvOf(room::runComparison(g_room->day.scenario(), g_room->timeLapse)).c_str());
}

} // extern "C"
