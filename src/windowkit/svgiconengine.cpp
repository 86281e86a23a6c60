/*
 * Lets a QIcon draw an SVG file at any size. Each request, keyed by size, mode and state, is drawn
 * through SvgPictures. For modes other than Normal the style tints it. The result is kept in the
 * global QPixmapCache, so later requests reuse it.
 */
#include "svgiconengine.h"

#include "svgpictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

SvgIconEngine::SvgIconEngine(const QString &path) : m_path(path)
{
}

QPixmap SvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // The key holds every input, so the same file at 32x32 in the Disabled mode and in the Normal
    // mode is cached apart.
    const QString cacheKey = QStringLiteral("quorvel-svg:%1:%2x%3:%4:%5")
                                 .arg(m_path).arg(size.width()).arg(size.height()).arg(int(mode)).arg(int(state));
    QPixmap drawn;
    if (QPixmapCache::find(cacheKey, &drawn))
        return drawn;
    const QImage image = SvgPictures::drawn(m_path, size);
    // A file that cannot be drawn gives a null pixmap and is not cached, so each later request
    // tries again.
    if (image.isNull())
        return drawn;
    drawn = QPixmap::fromImage(image);
    // Tinting through the style needs a QApplication; without one, the untinted picture is kept.
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        if (!generated.isNull())
            drawn = generated;
    }
    QPixmapCache::insert(cacheKey, drawn);
    return drawn;
}

void SvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    QSize pixels = rect.size();
    // Asks for device pixels. For example, a 16x16 rect on a device with ratio 2 draws a 32x32
    // pixmap scaled into the rect.
    if (painter->device())
        pixels *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixels, mode, state));
}

QSize SvgIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // The size actually drawn keeps the picture's ratio, so one side can be smaller than asked. It
    // is empty when the file cannot be drawn.
    return pixmap(size, mode, state).size();
}

QString SvgIconEngine::key() const
{
    return QStringLiteral("svg");
}

QIconEngine *SvgIconEngine::clone() const
{
    return new SvgIconEngine(m_path);
}

bool SvgIconEngine::isNull()
{
    return !QFileInfo::exists(m_path);
}
