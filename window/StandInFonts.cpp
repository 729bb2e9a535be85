// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/StandInFonts.h"

#include "widgets/StandInFonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QVariant>

namespace aeris {

namespace {
constexpr const char* kSansResource = ":/fonts/LiberationSans-Regular.ttf";
constexpr const char* kComicResource = ":/fonts/ComicNeue-Bold.otf";
constexpr const char* kSansFamily = "Liberation Sans";
constexpr const char* kComicFamily = "Comic Neue";
constexpr const char* kRegisteredMark = "aerisStandInFontsRegistered";
} // namespace

// Application fonts are registered with an application object. The mark that this has been done
// is kept on that object, so it lasts exactly as long as the application it was done for.
void registerStandInFonts() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application->property(kRegisteredMark).toBool())
        return;
    application->setProperty(kRegisteredMark, true);
    for (const char* resource : {kSansResource, kComicResource}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(resource)) < 0)
            qWarning("Built-in font %s could not be registered", resource);
    }
}

QFont standInFont(const FontSpec& stored) {
    const StandInFont standIn = standInFor(stored);
    QFont font(QString::fromLatin1(standIn.face == StandInFace::Comic ? kComicFamily : kSansFamily));
    font.setPixelSize(standIn.pixelSize);
    font.setBold(standIn.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void loadStandInFonts(std::span<const FontSpec> fonts) {
    for (const FontSpec& font : fonts)
        static_cast<void>(QFontMetrics(standInFont(font)).height());
}

} // namespace aeris
