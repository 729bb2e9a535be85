// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "layout/LayoutTable.h"

#include "layout/PictureNames.h"

#include <array>

namespace aeris {

namespace {

using enum WidgetId;
using enum LedMode;
using enum FontStyle;

/*********************
 *  FONTS
 *********************/

constexpr FontSpec kWindowFont{"MS Sans Serif", -11, Regular, clWindowText};
// The large white labels use these four bold fonts; by FontSpec's rule the negative heights are
// character heights without internal leading. kComic27 serves both Label2 ("CO2") and the speed
// caption Label12, kComic21 serves Label3, and kComic29 serves Label4 ("ppm").
constexpr FontSpec kComic27{"Comic Sans MS", -27, Bold, clWindowText};
constexpr FontSpec kComic21{"Comic Sans MS", -21, Bold, clWindowText};
constexpr FontSpec kComic29{"Comic Sans MS", -29, Bold, clWindowText};
// This is the only font here with a colour of its own. Label6 and Label7 of the humidity probe
// share it, so their text is blue on their white label colour.
constexpr FontSpec kComic19Blue{"Comic Sans MS", -19, Bold, clBlue};

/*********************
 *  THE FORM
 *********************/

constexpr FormRow kForm1{
    .caption = "Simulation Ventaro Nubilo Aeris400",
    .left = 308,
    .top = 128,
    .width = 1075,
    .height = 812,
    .color = clBtnFace,
    .font = kWindowFont,
    .onCreate = &Simulation::FormCreate,
};

/*********************
 *  THE COMPONENTS
 *********************/

// clang-format off
constexpr std::array<ComponentRow, kWidgetCount> kLayout{{
    // #1 the photo collage
    PictureRow{.name = Image1, .left = 0, .top = -16, .width = 1065, .height = 793, .picture = kBackgroundPicture},
    // #2 to #6 the control board's stage lamp, the wall switch's three stage lamps and its push button
    LedRow{.name = AbLED1, .left = 528, .top = 59, .width = 25, .height = 30,
           .ledColorOn = clRed, .ledColorOff = clLime, .ledWidth = 17, .ledHeight = 17,
           .spacing = 10, .checked = false, .statusInt = 0, .mode = mIndicator},
    LedRow{.name = AbLED2, .left = 887, .top = 133, .width = 17, .height = 33,
           .ledColorOff = clGray, .spacing = 5, .checked = false, .statusInt = 0, .mode = mIndicator},
    LedRow{.name = AbLED3, .left = 909, .top = 133, .width = 17, .height = 33,
           .ledColorOff = clGray, .spacing = 5, .checked = false, .statusInt = 0, .mode = mIndicator},
    LedRow{.name = AbLED4, .left = 932, .top = 133, .width = 17, .height = 33,
           .ledColorOff = clGray, .spacing = 5, .checked = false, .statusInt = 0, .mode = mIndicator},
    LedRow{.name = AbLED5, .left = 953, .top = 140, .width = 50, .height = 25,
           .cursor = Cursor::crHandPoint, .hint = "Lüfungsstufen", .showHint = true,
           .ledColorOn = clBlack, .ledColorOff = cl3DDkShadow, .ledWidth = 25, .ledHeight = 25,
           .spacing = 10, .checked = false, .statusInt = 0, .mode = mButton,
           .onClick = &Simulation::AbLED5Click, .onMouseDown = &Simulation::AbLED5MouseDown,
           .onMouseUp = &Simulation::AbLED5MouseUp},
    // #7 to #12 the right fan's frames; only the last one shows at start
    PictureRow{.name = Image4, .left = 264, .top = 240, .width = 50, .height = 50, .picture = kRightFanFrameFiles[0], .visible = false},
    PictureRow{.name = Image5, .left = 264, .top = 240, .width = 50, .height = 50, .picture = kRightFanFrameFiles[1], .visible = false},
    PictureRow{.name = Image6, .left = 264, .top = 240, .width = 50, .height = 50, .picture = kRightFanFrameFiles[2], .visible = false},
    PictureRow{.name = Image7, .left = 264, .top = 240, .width = 50, .height = 50, .picture = kRightFanFrameFiles[3], .visible = false},
    PictureRow{.name = Image8, .left = 264, .top = 240, .width = 50, .height = 50, .picture = kRightFanFrameFiles[4], .visible = false},
    PictureRow{.name = Image9, .left = 264, .top = 240, .width = 50, .height = 50, .picture = kRightFanFrameFiles[5], .visible = true},
    // #13 to #17 the CO2 sensor: small reading, lamp, "CO2", large reading, "ppm"
    LabelRow{.name = Label1, .left = 864, .top = 448, .width = 81, .height = 13,
             .autoSize = false, .caption = "Label1", .color = clBtnFace},
    LedRow{.name = AbLED6, .left = 940, .top = 374, .width = 17, .height = 33,
           .spacing = 5, .checked = true, .statusInt = 1, .mode = mIndicator},
    LabelRow{.name = Label2, .left = 752, .top = 304, .width = 55, .height = 38,
             .caption = "CO2", .color = clWhite, .font = kComic27},
    LabelRow{.name = Label3, .left = 752, .top = 344, .width = 67, .height = 30,
             .caption = "Label3", .color = clWhite, .font = kComic21},
    LabelRow{.name = Label4, .left = 752, .top = 376, .width = 55, .height = 40,
             .caption = "ppm", .color = clWhite, .font = kComic29},
    // #18 the control board's CO2 lamp
    LedRow{.name = AbLED7, .left = 563, .top = 57, .width = 17, .height = 33,
           .ledWidth = 17, .ledHeight = 17, .spacing = 5, .checked = true, .statusInt = 1, .mode = mIndicator},
    // #19 to #21 the humidity probe: small reading, large reading, "Luftfeuchte"
    LabelRow{.name = Label5, .left = 952, .top = 728, .width = 44, .height = 13, .caption = "50% r.LF."},
    LabelRow{.name = Label6, .left = 744, .top = 584, .width = 84, .height = 27,
             .caption = "50% Rel.", .color = clWhite, .font = kComic19Blue},
    LabelRow{.name = Label7, .left = 744, .top = 616, .width = 111, .height = 27,
             .caption = "Luftfeuchte", .color = clWhite, .font = kComic19Blue},
    // #22, #23 the control board's humidity lamp and its lamp that is always lit
    LedRow{.name = AbLED8, .left = 588, .top = 149, .width = 17, .height = 33,
           .ledWidth = 17, .ledHeight = 17, .spacing = 5, .checked = true, .statusInt = 1, .mode = mIndicator},
    LedRow{.name = AbLED9, .left = 545, .top = 150, .width = 17, .height = 33,
           .ledWidth = 17, .ledHeight = 17, .spacing = 5, .checked = true, .statusInt = 1, .mode = mIndicator},
    // #24 to #29 the left fan's frames; all show at start, the last one made on top
    PictureRow{.name = Image3,  .left = 136, .top = 256, .width = 50, .height = 50, .picture = kLeftFanFrameFiles[5], .visible = true},
    PictureRow{.name = Image10, .left = 136, .top = 256, .width = 50, .height = 50, .picture = kLeftFanFrameFiles[4], .visible = true},
    PictureRow{.name = Image11, .left = 136, .top = 256, .width = 50, .height = 50, .picture = kLeftFanFrameFiles[3], .visible = true},
    PictureRow{.name = Image12, .left = 136, .top = 256, .width = 50, .height = 50, .picture = kLeftFanFrameFiles[2], .visible = true},
    PictureRow{.name = Image13, .left = 136, .top = 256, .width = 50, .height = 50, .picture = kLeftFanFrameFiles[1], .visible = true},
    PictureRow{.name = Image14, .left = 136, .top = 256, .width = 50, .height = 50, .picture = kLeftFanFrameFiles[0], .visible = true},
    // #30 to #33 the slider captions
    LabelRow{.name = Label8, .left = 582, .top = 703, .width = 73, .height = 13,
             .caption = "Luftfeuchtigkeit", .color = clWhite, .font = kWindowFont},
    LabelRow{.name = Label9, .left = 612, .top = 718, .width = 44, .height = 13,
             .caption = "einstellen", .color = clWhite, .font = kWindowFont},
    LabelRow{.name = Label10, .left = 664, .top = 360, .width = 21, .height = 13, .caption = "CO2", .color = clWhite},
    LabelRow{.name = Label11, .left = 640, .top = 376, .width = 44, .height = 13, .caption = "einstellen", .color = clWhite},
    // #34 the unit's speed caption
    LabelRow{.name = Label12, .left = 176, .top = 344, .width = 95, .height = 38,
             .autoSize = false, .caption = "low", .color = clSilver, .font = kComic27},
    // #35, #36 the CO2 and the humidity slider
    SliderRow{.name = TrackBar1, .left = 688, .top = 272, .width = 45, .height = 150,
              .max = 100, .position = 75, .tabOrder = 0, .onChange = &Simulation::TrackBar1Change},
    SliderRow{.name = TrackBar2, .left = 664, .top = 584, .width = 45, .height = 150,
              .max = 80, .min = 50, .position = 80, .tabOrder = 1, .onChange = &Simulation::TrackBar2Change},
    // #37, #38 the animation and the controller timer
    TimerRow{.name = Timer1, .interval = 200, .onTimer = &Simulation::Timer1Timer},
    TimerRow{.name = Timer2, .interval = 100, .onTimer = &Simulation::Timer2Timer},
}};
// clang-format on

// Each row stands at the index of its component, so a component's row is found without a search.
constexpr bool rowsInCreationOrder() {
    // The check runs at compile time because kLayout is constexpr and the function is called
    // inside a static_assert. Example: Image1 at index 0 passes because indexOf(Image1) is 0. If
    // the rows of Image4 and Image5 were swapped, index 6 would hold Image5, the check would
    // return false and the build would stop.
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        // name() visits the variant, so this comparison works for every kind of row, timers
        // included.
        if (indexOf(kLayout[i].name()) != i)
            return false;
    }
    // This is reached only when every index matches its row's name. So no WidgetId stands in two
    // rows, because indexOf cannot return two different indices for one id.
    return true;
}
// A failed check stops the build. Without it, placeOf and the per-kind lookups below would
// silently read another component's row.
static_assert(rowsInCreationOrder(), "the layout rows must follow the order of WidgetId");

} // namespace

// The returned reference is to a constexpr object with static storage, so a caller may keep it for
// the whole run of the program.
const FormRow& formRow() {
    return kForm1;
}

// The span covers all kWidgetCount rows in WidgetId order, and the storage it views never goes
// away. The env writer walks it to print every placed component.
std::span<const ComponentRow> layoutTable() {
    return kLayout;
}

// Indexing directly is sound only because of the ordering check above. A timer yields nothing
// through ComponentRow::place. Example: placeOf(Timer1) is empty, while placeOf(Image1) gives {0,
// -16, 1065, 793}, whose top lies 16 pixels above the client area.
std::optional<Place> placeOf(WidgetId id) {
    return kLayout[indexOf(id)].place();
}

// std::get throws std::bad_variant_access when the row holds another kind, as pictureRow(Label1)
// would. The table is fixed, so a given call either always succeeds or always throws, and callers
// must pass only ids of that kind.
const PictureRow& pictureRow(WidgetId id) {
    return std::get<PictureRow>(kLayout[indexOf(id)].kind);
}
// Of the LED rows, only AbLED5 is a button with click and mouse handlers. ledRow(Image1) would
// throw.
const LedRow& ledRow(WidgetId id) {
    return std::get<LedRow>(kLayout[indexOf(id)].kind);
}
// Label5 is the only label row with neither colour nor font, so a front end draws it in the
// window's colour and font.
const LabelRow& labelRow(WidgetId id) {
    return std::get<LabelRow>(kLayout[indexOf(id)].kind);
}
// Only TrackBar2 stores a minimum (50 to 80). TrackBar1 keeps the slider kind's default minimum.
const SliderRow& sliderRow(WidgetId id) {
    return std::get<SliderRow>(kLayout[indexOf(id)].kind);
}
// Timer1 ticks every 200 ms for the animation, and Timer2 every 100 ms for the controller.
const TimerRow& timerRow(WidgetId id) {
    return std::get<TimerRow>(kLayout[indexOf(id)].kind);
}

} // namespace aeris
