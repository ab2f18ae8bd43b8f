/*
 * Draws the office from a background, state pictures and the picture of the hovered item, and
 * finds the item under a screen point through a small pick image. Pictures go through
 * QPixmapCache: whatever warmPicture has put there, the constructor's loadPictures takes without
 * decoding. Each paint asks the installed state source anew and scales the rectangles from the
 * 1280 x 1024 canvas to the target. Pixmaps are created and cached in the calling thread, which
 * must be the GUI thread.
 */
#include "office/office.h"

#include "core/datafilereport.h"
#include "platform/paths.h"
#include "platform/pickimage.h"

#include <QPainter>
#include <QPixmapCache>

#include <future>
#include <utility>
#include <vector>

namespace {
// A static inside the function exists from the first call on, whatever the order in which other
// statics are set up. It is empty until setStateSource is called.
std::function<OfficeState()> &stateSource()
{
    static std::function<OfficeState()> source;
    return source;
}

// Loads the pictures into the given pixmaps. They are decoded side by side
// (they are most of the office's building time) and kept in the pixmap
// cache, so that the next game's office of the same size reuses them. A
// picture that cannot be read stays empty and draws nothing; the player is
// told which file it was.
QString cacheKey(const QString &file)
{
    return QStringLiteral("office:") + file;
}

void raiseCacheLimit()
{
    // The limit counts in kilobytes, so this is 128 MB. One 1280 x 1024 picture at 32 bits already
    // takes 5120 KB, and a small limit would push pictures out again. A higher limit set elsewhere
    // is kept.
    if (QPixmapCache::cacheLimit() < 128 * 1024)
        QPixmapCache::setCacheLimit(128 * 1024);
}

void loadPictures(const std::vector<std::pair<QPixmap *, QString>> &pictures)
{
    raiseCacheLimit();
    std::vector<std::pair<QPixmap *, QString>> missing;
    for (const auto &p : pictures) {
        if (!QPixmapCache::find(cacheKey(p.second), p.first))
            missing.push_back(p);
    }
    // The threads decode into QImage because QPixmap belongs to the GUI thread. Each lambda holds
    // its own copy of the path and so does not depend on the loop variable.
    std::vector<std::future<QImage>> decoded;
    for (const auto &p : missing) {
        const QString file = Paths::data(p.second);
        decoded.push_back(std::async(std::launch::async, [file] { return QImage(file); }));
    }
    // decoded[i] belongs to missing[i], and get() waits until that picture is done. Failed
    // pictures are not cached, so the next load tries and reports them again.
    for (size_t i = 0; i < missing.size(); ++i) {
        *missing[i].first = QPixmap::fromImage(decoded[i].get());
        if (!missing[i].first->isNull())
            QPixmapCache::insert(cacheKey(missing[i].second), *missing[i].first);
        else
            DataFileReport::unreadable(missing[i].second);
    }
}
} // namespace

Office::~Office() = default;

QPoint Office::pickPixel(int x, int y, int width, int height)
{
    // Avoids a division by zero; itemAt's range check turns (-1, -1) into Kein.
    if (width <= 0 || height <= 0)
        return QPoint(-1, -1);
    // On a 1280 pixel wide screen x = 1279 gives 319.75 and is cut to 319, the last column; x =
    // 1280 gives 320, which itemAt rejects.
    return QPoint(static_cast<int>(320.0 / width * x), static_cast<int>(256.0 / height * y));
}

int Office::itemAt(int x, int y, int width, int height) const
{
    const QPoint p = pickPixel(x, y, width, height);
    if (p.x() < 0 || p.x() > 319 || p.y() < 0 || p.y() > 255)
        return OfficeItem::Kein;
    return PickImage::indexAt(itemMap, p.x(), p.y());
}

QRect Office::scaledRect(const QRect &r, float sx, float sy)
{
    // With a factor of 0.5, a position of 101 becomes 51 and a width of 101 becomes 50.
    return QRect(static_cast<int>(sx * r.x() + 0.5f), static_cast<int>(sy * r.y() + 0.5f),
                 static_cast<int>(sx * r.width()), static_cast<int>(sy * r.height()));
}

void Office::setStateSource(std::function<OfficeState()> source)
{
    stateSource() = std::move(source);
}

OfficeState Office::currentState()
{
    if (stateSource())
        return stateSource()();
    return OfficeState();
}

QStringList OfficePictures::pictureFiles(const OfficeFolder &f)
{
    QStringList files;
    // The order must match the targets array in the constructor, which pairs files and pixmaps by
    // index alone.
    for (const char *name : {"background", "pda", "telefon", "uhr", "maus", "monitor", "tuer", "ablage01",
                             "ablage02", "ablage03", "urkunde", "schluessel", "lkw"})
        files << f.folder + QLatin1String(name) + QStringLiteral(".png");
    // The bell is drawn from the small office's pictures in every size.
    files << QStringLiteral(".\\office/small/tel_klingeln_aktiv.png")
          << QStringLiteral(".\\office/small/tel_klingeln_hovered.png") << f.pdaAlarm << f.pdaAlarmHovered;
    if (f.singleSpeaker)
        files << f.folder + QStringLiteral("lautsprecher.png");
    else
        files << f.folder + QStringLiteral("lautsprecher01.png") << f.folder + QStringLiteral("lautsprecher02.png");
    return files;
}

// Decodes in the calling thread and does not report a failure; the picture is then missing from
// the cache, and loadPictures tries it again and reports it.
void OfficePictures::warmPicture(const QString &file)
{
    raiseCacheLimit();
    QPixmap p;
    if (QPixmapCache::find(cacheKey(file), &p))
        return;
    p = QPixmap(Paths::data(file));
    if (!p.isNull())
        QPixmapCache::insert(cacheKey(file), p);
}

OfficePictures::OfficePictures(const OfficeFolder &f, const OfficeRects *rects)
    : m_rects(rects), m_singleSpeaker(f.singleSpeaker)
{
    itemMap = QImage(Paths::data(f.folder + QStringLiteral("itemmap.png")));
    if (itemMap.isNull())
        DataFileReport::unreadable(f.folder + QStringLiteral("itemmap.png"));
    QPixmap *const targets[] = {&background,         &m_pda,       &m_telefon,          &m_uhr,
                                &m_maus,             &m_monitor,   &m_tuer,             &m_ablage01,
                                &m_ablage02,         &m_ablage03,  &m_urkunde,          &m_schluessel,
                                &m_lkw,              &m_telKlingelnAktiv, &m_telKlingelnHovered,
                                &m_pdaKlingelnAktiv, &m_pdaKlingelnHovered, &m_lautsprecher01, &m_lautsprecher02};
    const QStringList files = pictureFiles(f);
    std::vector<std::pair<QPixmap *, QString>> pictures;
    // There are 18 files with a single speaker and 19 with two. The speakers come last, so the
    // single one just leaves the final target, m_lautsprecher02, empty.
    for (int i = 0; i < files.size(); ++i)
        pictures.push_back({targets[i], files.at(i)});
    loadPictures(pictures);
}

void OfficePictures::draw(QPainter *painter, const QPixmap &pixmap, const QRect &rect, float sx,
                          float sy, const QRectF &target)
{
    if (pixmap.isNull())
        return;
    // The rectangle is scaled first and shifted afterwards, so the target's own offset is not
    // scaled.
    const QRect d = scaledRect(rect, sx, sy);
    painter->drawPixmap(d.translated(target.topLeft().toPoint()), pixmap);
}

void OfficePictures::paint(QPainter *painter, int item, QRectF *target)
{
    // A target of 640 x 512 gives 0.5 for both factors, so a rectangle at (100, 200) lands at (50,
    // 100) inside it.
    const float sx = static_cast<float>(target->width() / 1280.0);
    const float sy = static_cast<float>(target->height() / 1024.0);
    const OfficeState state = currentState();
    const OfficeRects &r = *m_rects;

    if (!background.isNull()) {
        const QSize size = target->size().toSize();
        if (size == background.size()) {
            painter->drawPixmap(target->topLeft(), background);
        } else {
            // The smooth scaling is slow, so it is repeated only when the target size changes. The
            // pixmap starts out empty, so the first target of another size triggers it.
            if (m_scaledBackground.size() != size)
                m_scaledBackground = background.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter->drawPixmap(target->topLeft(), m_scaledBackground);
        }
    }

    // Comes before the hovered item, so that m_ablage03 is drawn over it when the tray is hovered.
    if (state.hasDocs)
        draw(painter, m_ablage02, r.ablage, sx, sy, *target);

    switch (item) {
    case OfficeItem::Computer:
        draw(painter, m_maus, r.maus, sx, sy, *target);
        draw(painter, m_monitor, r.monitor, sx, sy, *target);
        break;
    case OfficeItem::Pda:
        draw(painter, state.pdaAlarm ? m_pdaKlingelnHovered : m_pda, r.pda, sx, sy, *target);
        break;
    case OfficeItem::Ablage:
        draw(painter, state.hasDocs ? m_ablage03 : m_ablage01, r.ablage, sx, sy, *target);
        break;
    case OfficeItem::Telefon:
        draw(painter, m_telefon, r.telefon, sx, sy, *target);
        if (state.bellRinging)
            draw(painter, m_telKlingelnHovered, r.klingel, sx, sy, *target);
        break;
    case OfficeItem::Uhr:
        draw(painter, m_uhr, r.uhr, sx, sy, *target);
        break;
    case OfficeItem::Lautsprecher:
        // With a single speaker m_lautsprecher02 was never loaded, and draw would skip it and
        // leave the hovered speaker without a picture.
        draw(painter, (!m_singleSpeaker && state.hasDocs) ? m_lautsprecher02 : m_lautsprecher01,
             r.lautsprecher, sx, sy, *target);
        break;
    case OfficeItem::Tuer:
        draw(painter, m_tuer, r.tuer, sx, sy, *target);
        break;
    case OfficeItem::Urkunde:
        draw(painter, m_urkunde, r.urkunde, sx, sy, *target);
        break;
    case OfficeItem::Schluessel:
        draw(painter, m_schluessel, r.schluessel, sx, sy, *target);
        break;
    case OfficeItem::Lkw:
        draw(painter, m_lkw, r.lkw, sx, sy, *target);
        break;
    default:
        break;
    }

    if (state.bellRinging)
        draw(painter, m_telKlingelnAktiv, r.klingel, sx, sy, *target);
    // A hovered organiser already got its own alarm picture in the switch; this one would be
    // painted over it.
    if (item != OfficeItem::Pda && state.pdaAlarm)
        draw(painter, m_pdaKlingelnAktiv, r.pda, sx, sy, *target);
}
