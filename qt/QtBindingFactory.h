// qt/QtBindingFactory.h: the binding, and with it the widget, for each kind of window.
#pragma once

#include <memory>

class CQtBinding;
class CQtWindowHost;
class CWnd;
class QWidget;

// A window with a paint routine of its own is drawn on the canvas, whatever its kind; the others
// get the Qt widget of their kind, made under `parentArea`.
std::unique_ptr<CQtBinding> MakeBinding(CQtWindowHost& host, CWnd& window, QWidget* parentArea);
