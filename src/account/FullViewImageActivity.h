#pragma once

#include <QWidget>

#include <functional>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;

namespace account {

// What the full view shows: the service's picture by its name and the address the name follows,
// and a local file; either may be empty.
struct FullViewPicture
{
    QString imageName;
    QString prefix;
    QString file;
};

// One picture shown large, with zoom (wheel) and pan (drag): the local file, the network picture
// at the prefix followed by the name over it, or a placeholder when neither is given.
// Object names: "back", "viewer"; the viewer's "layers" property lists what it shows
// ("placeholder", "file", "network"), and "networkAddress" the address it loads.
class FullViewImageActivity : public QWidget
{
    Q_OBJECT
public:
    explicit FullViewImageActivity(const FullViewPicture &picture, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange();
    void addLayer(const QString &name);

    QString m_file;
    QGraphicsView *m_view;
    QGraphicsScene *m_scene;
    QGraphicsPixmapItem *m_placeholder = nullptr;
    QGraphicsPixmapItem *m_local = nullptr;
    QGraphicsPixmapItem *m_network = nullptr;
    QStringList m_layers;
};

} // namespace account
