#include "web/scriptsurface.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QResizeEvent>

namespace {

// Offers nothing: no properties, methods or signals.
class EmptySurface
{
    Q_GADGET
};

// The engine marks its hosts with this meta-object; formOf() looks for it.
const QMetaObject &hostSurface()
{
    return EmptySurface::staticMetaObject;
}

} // namespace

ScriptBridge::ScriptBridge(const QMetaObject &surface, void *gadget, QObject *parent)
    : QObject(parent), m_surface(&surface), m_gadget(gadget)
{
}

void ScriptBridge::setSurface(const QMetaObject &surface, void *gadget)
{
    m_surface = &surface;
    m_gadget = gadget;
}

const QMetaObject *ScriptBridge::metaObject() const
{
    return m_surface;
}

void *ScriptBridge::qt_metacast(const char *name)
{
    return QObject::qt_metacast(name);
}

int ScriptBridge::qt_metacall(QMetaObject::Call call, int id, void **args)
{
    // Only the surface's own methods run, on the gadget; anything else a
    // script might name (properties, QObject's slots) does not exist here.
    if (call == QMetaObject::InvokeMetaMethod && m_gadget && m_surface->d.static_metacall
        && id >= m_surface->methodOffset() && id < m_surface->methodCount()) {
        m_surface->d.static_metacall(reinterpret_cast<QObject *>(m_gadget), call,
                                     id - m_surface->methodOffset(), args);
        return -1;
    }
    return -1;
}

PluginHost::PluginHost(QWidget *form) : m_form(form)
{
    if (!form)
        return;
    // Direct children are reachable by object name, through the dynamic
    // property of the same name first: that property is ours.
    if (form->objectName().isEmpty())
        form->setObjectName(QString::fromLatin1(form->metaObject()->className()));
    form->setParent(this);
    form->move(0, 0);
    form->show();
    shieldFormName();
    connect(form, &QObject::objectNameChanged, this, [this] { shieldFormName(); });
}

PluginHost::~PluginHost()
{
    delete m_form.data();
}

PluginHost *PluginHost::hostOf(QObject *o)
{
    return o && o->metaObject() == &hostSurface() ? static_cast<PluginHost *>(o) : nullptr;
}

QObject *PluginHost::formOf(QObject *plugin)
{
    if (PluginHost *h = hostOf(plugin))
        return h->form();
    return plugin;
}

const QMetaObject *PluginHost::metaObject() const
{
    return &hostSurface();
}

void PluginHost::shieldFormName()
{
    if (!m_shield.isEmpty())
        setProperty(m_shield.constData(), QVariant());
    m_shield = m_form ? m_form->objectName().toUtf8() : QByteArray();
    if (!m_shield.isEmpty())
        setProperty(m_shield.constData(), 0);
}

bool PluginHost::event(QEvent *e)
{
    // A script that writes undefined into the property would remove it and
    // uncover the form: it is put back at once.
    if (e->type() == QEvent::DynamicPropertyChange) {
        auto *pe = static_cast<QDynamicPropertyChangeEvent *>(e);
        if (!m_shield.isEmpty() && pe->propertyName() == m_shield
            && property(m_shield.constData()) != QVariant(0))
            setProperty(m_shield.constData(), 0);
    }
    return QWidget::event(e);
}

void PluginHost::resizeEvent(QResizeEvent *e)
{
    if (m_form)
        m_form->setGeometry(QRect(QPoint(0, 0), e->size()));
    QWidget::resizeEvent(e);
}

#include "scriptsurface.moc"
