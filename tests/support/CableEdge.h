// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <cmath>

namespace aeris::test {

// How sharp the background's cable lines are. The slanting run of the humidity line goes from
// (619.5, 397.5) to (862.5, 608.5) in picture coordinates and is 5 pixels wide; below the CO2
// slider nothing else lies near it. Row by row, its upper-left edge turns from white to the
// cable's grey. A picture drawn for the screen makes that turn within about one screen pixel
// across the edge; an enlarged small picture takes two.
//
// cableEdgeWidth gives the mean width, in image pixels measured square to the edge, of the band in
// which the grey goes from 20 % to 80 % of the way from white to the cable's grey, over the
// picture rows fromRow to toRow. The image shows the picture at `scale` pixels per picture pixel,
// with picture row `pictureTop` at its top (the window's client area starts at row 16).
inline double cableEdgeWidth(const QImage& image, int scale, double fromRow, double toRow,
                             double pictureTop = 0) {
    constexpr double x0 = 619.5, y0 = 397.5, x1 = 862.5, y1 = 608.5, halfWidth = 2.5;
    constexpr double white = 255, grey = 128;
    const double dx = x1 - x0, dy = y1 - y0;
    const double sine = dy / std::hypot(dx, dy); // square to the edge, per step along a row
    auto luminance = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return double((qRed(c) + qGreen(c) + qBlue(c)) / 3);
    };
    double total = 0;
    int rows = 0;
    for (int y = int((fromRow - pictureTop) * scale); y < int((toRow - pictureTop) * scale); ++y) {
        const double centreX = x0 + ((y + 0.5) / scale + pictureTop - y0) * dx / dy;
        const int from = int((centreX - halfWidth / sine - 4) * scale), to = int(centreX * scale);
        // Sub-pixel positions where the row crosses a level, by linear interpolation.
        auto crossing = [&](double level) {
            for (int x = from; x < to; ++x) {
                const double a = luminance(x, y), b = luminance(x + 1, y);
                if (a > level && b <= level)
                    return x + (a - level) / (a - b);
            }
            return double(to);
        };
        total += (crossing(white - 0.8 * (white - grey)) - crossing(white - 0.2 * (white - grey))) * sine;
        ++rows;
    }
    return total / rows;
}

} // namespace aeris::test
