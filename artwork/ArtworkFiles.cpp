// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "ArtworkFiles.h"

#include <QFileInfo>

namespace aeris {

QString picturePath(const char* fileName) {
    return QStringLiteral(":/artwork/") + QString::fromLatin1(fileName);
}

QString fanFramePath(bool rightFan, int frameIndex) {
    // An index outside 0..kFanFrameCount-1 gives an empty string rather than reading past the
    // frame tables.
    if (frameIndex < 0 || frameIndex >= kFanFrameCount) {
        return {};
    }
    const auto index = static_cast<std::size_t>(frameIndex);
    return picturePath(rightFan ? kRightFanFrameFiles[index] : kLeftFanFrameFiles[index]);
}

namespace {

// The ratio of the one larger rendering that the generator makes of each picture.
constexpr int kHighRatio = 2;

} // namespace

QString picturePathForRatio(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0) {
        return path;
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash + 1) {
        return path;
    }
    const QString larger = path.left(dot) + QStringLiteral("@%1x").arg(kHighRatio) + path.mid(dot);
    // The larger rendering is used only if it exists.
    return QFileInfo::exists(larger) ? larger : path;
}

QImage decodePicture(const QString& path, qreal devicePixelRatio) {
    const QString chosen = picturePathForRatio(path, devicePixelRatio);
    QImage image(chosen);
    // A changed path means the larger rendering was decoded. Setting its ratio makes the image
    // report half its pixel size as its logical size.
    if (chosen != path) {
        image.setDevicePixelRatio(kHighRatio);
    }
    return image;
}

QPixmap loadPicture(const QString& path, qreal devicePixelRatio) {
    return QPixmap::fromImage(decodePicture(path, devicePixelRatio));
}

} // namespace aeris
