// A new child widget with its control name as its object name: the name the
// tests and the settings find it by.
#pragma once

#include <QWidget>

namespace rindo {

template <class Widget> Widget* Named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace rindo
