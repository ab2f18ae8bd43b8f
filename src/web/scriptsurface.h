#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Page scripts reach an object through its meta-object: every scriptable
// property, every public slot and signal, QObject::deleteLater and each
// direct child by its object name. What a page is handed therefore answers
// with a meta-object of its own that lists only what the page may call.
//
// The surface is a gadget's meta-object (Q_GADGET with Q_INVOKABLE
// methods, no properties); its methods run on a gadget instance the owner
// keeps alive as long as the bridge.

// The "app" object of a page: only the surface's methods.
class ScriptBridge : public QObject
{
public:
    ScriptBridge(const QMetaObject &surface, void *gadget, QObject *parent);

    // Set before any script has seen the bridge (the engine keeps the first
    // meta-object it meets).
    void setSurface(const QMetaObject &surface, void *gadget);

    const QMetaObject *metaObject() const override;
    void *qt_metacast(const char *name) override;
    int qt_metacall(QMetaObject::Call call, int id, void **args) override;

private:
    const QMetaObject *m_surface;
    void *m_gadget;
};

// What the web engine embeds for a plug-in: a plain frame around the form.
// Scripts see nothing of it (no properties, slots, signals or children) and
// cannot delete it; the form inside fills it.
class PluginHost : public QWidget
{
public:
    explicit PluginHost(QWidget *form);
    ~PluginHost() override;

    QWidget *form() const { return m_form.data(); }

    // The form a host returned by createPlugin holds, or the object itself.
    static QObject *formOf(QObject *plugin);
    // The object as a host, or null. A host's meta-object is the empty one
    // scripts see: qobject_cast (but to QWidget) and findChildren pass it
    // by; the forms inside are found as usual.
    static PluginHost *hostOf(QObject *o);

    const QMetaObject *metaObject() const override;

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void shieldFormName();

    QPointer<QWidget> m_form;
    QByteArray m_shield;   // the form's object name, held as a value of ours
};
