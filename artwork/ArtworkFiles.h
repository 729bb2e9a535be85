// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/PictureNames.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstddef>

namespace aeris {

// The pictures built into the program are Qt resources under ":/artwork/", by the file names in
// layout/PictureNames.h. Link aeris_artwork to have them.
QString picturePath(const char* fileName);

namespace detail {
// Joins two string literals at compile time, so that the paths below stay plain constants.
template <std::size_t N, std::size_t M>
constexpr std::array<char, N + M - 1> joined(const char (&head)[N], const char (&tail)[M]) {
    std::array<char, N + M - 1> text{};
    for (std::size_t i = 0; i + 1 < N; ++i)
        text[i] = head[i];
    for (std::size_t i = 0; i < M; ++i)
        text[N - 1 + i] = tail[i];
    return text;
}
inline constexpr auto kBackgroundPath = joined(":/artwork/", kBackgroundPicture);
inline constexpr auto kIconPath = joined(":/artwork/", kIconPicture);
} // namespace detail

inline constexpr const char* kBackgroundPath = detail::kBackgroundPath.data();
inline constexpr const char* kIconPath = detail::kIconPath.data();

// The resource path of a fan frame, or an empty string for an index outside 0..5.
QString fanFramePath(bool rightFan, int frameIndex);

// The built-in rendering of a picture to use on a screen with the given device pixel ratio: the
// path itself up to a ratio of 1, above that its "@2x" rendering (".../background@2x.jpg") where the
// program has one. A path without a larger rendering is given back as it is.
QString picturePathForRatio(const QString& path, qreal devicePixelRatio);

// Decodes the rendering that picturePathForRatio picks, with its ratio set. Safe on any thread.
QImage decodePicture(const QString& path, qreal devicePixelRatio);

// Loads the rendering that picturePathForRatio picks. A larger rendering carries its own ratio, so
// the pixmap always keeps the logical size of the picture at one pixel per layout unit and every
// widget placed over it stays on its item. At a ratio of 1 this is QPixmap(path), pixel for pixel.
QPixmap loadPicture(const QString& path, qreal devicePixelRatio);

} // namespace aeris
