#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QWidget>

// Finding controls as the tests do: by object name, never through a window's members. A control
// that is not there stops the test run with its name.
template<typename T = QWidget>
T *named(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), name.toUtf8().constData());
    return found;
}

// One of the main window's own controls. They live under its central widget, its hidden panel or
// its menu bar; its modal windows are its direct children and reuse names such as "Button1".
template<typename T = QWidget>
T *mainControl(const QMainWindow *window, const QString &name)
{
    for (const QObject *root : {static_cast<const QObject *>(window->centralWidget()),
                                static_cast<const QObject *>(window->findChild<QWidget *>(
                                    QStringLiteral("Panel3"), Qt::FindDirectChildrenOnly)),
                                static_cast<const QObject *>(window->menuBar())}) {
        if (!root)
            continue;
        if (root->objectName() == name) {
            if (auto *self = qobject_cast<T *>(const_cast<QObject *>(root)))
                return self;
        }
        if (T *found = root->findChild<T *>(name))
            return found;
    }
    qFatal("the main window has no %s named \"%s\"", T::staticMetaObject.className(), name.toUtf8().constData());
    return nullptr;
}

// One of a window's modal windows, a direct child of it.
template<typename T = QWidget>
T *childWindow(const QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("no window %s named \"%s\"", T::staticMetaObject.className(), name.toUtf8().constData());
    return found;
}
