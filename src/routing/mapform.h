#pragma once

#include "routing/route.h"
#include "ui_mapform.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QSize>

class DesktopWindow;
class MapLink;
class MapNode;
class MapScene;
class RoutenanzeigeForm;

// The map application of the office computer ("Karte"): the map scene in a
// zoomable view, a tool row to zoom, open the route display and jump to a
// branch or a road train, the legend of road-train states, and the hidden
// network editor.
struct TourplanFahrt;

class MapForm : public QFrame, public Ui::MapForm
{
    Q_OBJECT

public:
    // Size of the exported map picture.
    static const QSize ImageSize;

    explicit MapForm(QWidget *parent = nullptr);
    ~MapForm() override;

    // Highlights the route between two cities and lists it in the route
    // display, which is shown.
    void showRoute(int vonStadt, int nachStadt);
    // Highlights the union of the routes of a tour plan's legs.
    void showTour(const QList<TourplanFahrt> &fahrten);
    void showTourLegs(const QList<QPair<int, int>> &legs);
    void centerOnFiliale(int filialeId);
    void centerOnGespann(int gespannId);
    // Adds the missing flags and boxes, refills both combo boxes and centres
    // on the main branch, unless the map was centred for a caller since the
    // last refresh.
    void updateFilialenGespanne();
    bool highlightRoute(int vonStadt, int nachStadt);

    MapScene *scene() const { return m_scene; }
    RoutenanzeigeForm *routenanzeige() const { return m_routenanzeige; }
    DesktopWindow *routenanzeigeWindow() const { return m_routenanzeigeWindow; }
    const Route &route() const { return m_route; }
    QColor linkColor() const { return m_linkColor; }

    // --- editor helpers ---
    MapNode *newNode(const QPointF &position);
    MapNode *selectedNode() const;
    MapLink *selectedLink() const;
    void updateColorLabel();
    // The city list: one line per city node, texts quoted with inner quotes
    // doubled, UTF-8. False when the file cannot be written.
    bool exportCsv(const QString &fileName);
    // The whole scene rendered into a picture of that size, saved as BMP.
    // False when the picture cannot be made or written.
    bool exportImage(const QString &fileName, const QSize &size = ImageSize);

public slots:
    void onZoomInButtonClicked();
    void onZoomOutButtonClicked();
    void onResetZoomButtonClicked();
    void onRouteButtonClicked();
    void onFilialeButtonClicked();
    void onGespannButtonClicked();
    void onGespann3DButtonClicked();
    void onRoutenanzeigeClosed();
    void onShowRouteButtonClicked();

    void onFilialeAdded(int filialeId);
    void onFilialeRemoved(int filialeId);
    void onGespannAdded(int gespannId);
    void onGespannRemoved(int gespannId);
    void onGespannMoved(int gespannId);
    void onGespannStatusChanged(int gespannId);

    // --- editor ---
    void onEditorCheckBoxStateChanged(int state);
    void onLoadButtonClicked();
    void onSaveButtonClicked();
    void onSaveImageButtonClicked();
    void onColorButtonClicked();
    void onViewMapRadioToggled(bool checked);
    void onViewBackdropRadioToggled(bool checked);
    void onViewNodesCheckBoxStateChanged(int state);
    void onViewNullNodesCheckBoxStateChanged(int state);
    void onViewLinksCheckBoxStateChanged(int state);
    void onNodeNameReturnPressed();
    void onNodeSymbolComboIndexChanged(int newIndex);
    void onLinkNameEditNameReturnPressed();
    void onLandComboBoxIndexChanged(int newIndex);
    void onDeletePressed();
    void onSpacePressed(QPointF pos);
    void onSelectionChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString nodeNameOrDefault() const;
    void setLinkColor(const QColor &colour);

    MapScene *m_scene = nullptr;
    RoutenanzeigeForm *m_routenanzeige = nullptr;
    DesktopWindow *m_routenanzeigeWindow = nullptr;
    Route m_route;
    QColor m_linkColor;
    bool m_centredByCaller = false;
};
