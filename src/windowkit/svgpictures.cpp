/*
 * Draws SVG files into images, either on demand or ahead of time in batches on worker threads. The
 * global batch list, guarded by one mutex, lets drawn() find a picture already requested through
 * drawAhead() and wait on that batch's shared future instead of drawing it again.
 */
#include "svgpictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include <future>
#include <mutex>

namespace SvgPictures {
namespace {

struct Batch
{
    std::vector<Request> requests;
    std::shared_future<std::vector<QImage>> images; // in the requests' order
};

// The batches live to the end of the run: a few small images, and a batch still being drawn at
// exit is waited for rather than cut off.
std::mutex g_mutex;
std::vector<Batch> g_batches;

QImage draw(const QString &path, QSize size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // The picture's own size is scaled to fit inside the size asked for. For example, 100x50 asked
    // at 40x40 becomes 40x20. A picture without a default size yields a null image.
    QSize shown = renderer.defaultSize();
    if (!shown.isNull())
        shown.scale(size, Qt::KeepAspectRatio);
    if (shown.isEmpty())
        return {};
    QImage image(shown, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are undefined, so it is cleared to transparent before painting.
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

void drawAhead(std::vector<Request> requests)
{
    // The worker captures its own copy of the requests, because the vector is moved into the batch
    // below.
    auto images = std::async(std::launch::async, [requests] {
                      std::vector<QImage> drawnImages;
                      for (const Request &request : requests)
                          drawnImages.push_back(draw(request.path, request.size));
                      return drawnImages;
                  }).share();
    const std::lock_guard lock(g_mutex);
    g_batches.push_back({std::move(requests), std::move(images)});
}

QImage drawn(const QString &path, QSize size)
{
    std::shared_future<std::vector<QImage>> ahead;
    size_t index = 0;
    {
        const std::lock_guard lock(g_mutex);
        for (const Batch &batch : g_batches) {
            // The first match across all batches wins. Once ahead is valid, no later entry is
            // taken.
            for (size_t i = 0; i < batch.requests.size() && !ahead.valid(); ++i) {
                if (batch.requests[i].path == path && batch.requests[i].size == size) {
                    ahead = batch.images;
                    index = i;
                }
            }
        }
    }
    // get() is called outside the lock, so waiting for a batch does not block drawAhead or other
    // lookups. The batch stays listed, so the same picture can be fetched again.
    return ahead.valid() ? ahead.get()[index] : draw(path, size);
}

} // namespace SvgPictures
