#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QVector>
#include <functional>

class QPainter;

// The hot spots of the office; the pick image stores these numbers.
namespace OfficeItem {
enum {
    Kein = 0,
    Computer = 1,
    Pda = 2,
    Ablage = 3,
    Telefon = 4,
    Uhr = 5,
    Lautsprecher = 6,
    Tuer = 7,
    Urkunde = 8,
    Schluessel = 9,
    Lkw = 10
};
}

// What the office shows besides the hovered item; read on every paint.
struct OfficeState
{
    bool hasDocs = false;     // mail waits in the tray
    bool bellRinging = false; // the telephone's bell is in its ringing half
    bool pdaAlarm = false;    // the organiser's alarm is in its lit half
};

// Rectangles of one office size on the 1280 x 1024 canvas.
struct OfficeRects
{
    QRect maus, monitor, pda, ablage, telefon, lautsprecher, tuer, uhr, urkunde, schluessel, lkw,
        klingel;
};

// The player's office, drawn as one picture with the hovered hot spot and the
// state pictures on top, plus the pick image that tells the hot spots apart.
class Office
{
public:
    virtual ~Office();
    virtual void paint(QPainter *painter, int item, QRectF *target) = 0;

    QImage itemMap;      // 320 x 256, 8-bit indexed, index = OfficeItem
    QPixmap background;  // 1280 x 1024

    // The hot spot under (x, y) of a screen of the given size (0 outside).
    int itemAt(int x, int y, int width, int height) const;
    // Pick pixel of a screen point: (int)(320.0 / W * x), (int)(256.0 / H * y).
    static QPoint pickPixel(int x, int y, int width, int height);
    // Destination of a rectangle scaled by (sx, sy): positions rounded, sizes cut.
    static QRect scaledRect(const QRect &r, float sx, float sy);

    // Where the office reads mail, bell and alarm state; the in-game screen
    // installs its own, tests a fixed one. Without one nothing is shown.
    static void setStateSource(std::function<OfficeState()> source);
    static OfficeState currentState();
};

// Where one size's pictures are. Paths are stored with the original folder
// names (".\office/...").
struct OfficeFolder
{
    QString folder;
    bool singleSpeaker;
    QString pdaAlarm, pdaAlarmHovered;
};

// The shared painter of the three sizes: folders, rectangles and file names
// differ, the drawing rule is the same.
class OfficePictures : public Office
{
public:
    void paint(QPainter *painter, int item, QRectF *target) override;

    const OfficeRects &rects() const { return *m_rects; }

    // The pictures of one size, in the order the constructor takes them.
    static QStringList pictureFiles(const OfficeFolder &f);
    // Decodes one picture into the cache the constructor reads from, so that
    // the first office of that size is built without decoding it.
    static void warmPicture(const QString &file);

protected:
    // Loads the pick image, the background and the pictures of one size.
    OfficePictures(const OfficeFolder &f, const OfficeRects *rects);

    QPixmap m_pda, m_telefon, m_uhr, m_maus, m_monitor, m_tuer, m_ablage01, m_ablage02, m_ablage03,
        m_lautsprecher01, m_lautsprecher02, m_urkunde, m_schluessel, m_lkw, m_telKlingelnAktiv,
        m_telKlingelnHovered, m_pdaKlingelnAktiv, m_pdaKlingelnHovered;

private:
    void draw(QPainter *painter, const QPixmap &pixmap, const QRect &rect, float sx, float sy,
              const QRectF &target);

    const OfficeRects *m_rects;
    bool m_singleSpeaker;
    // The background scaled to the last target: repaints (hover, fades)
    // then only blit it.
    QPixmap m_scaledBackground;
};
