#include "application_identity.h"

#include "qt_text.h"
#include "texts.h"

#include <QGuiApplication>

void nameApplication()
{
    QGuiApplication::setApplicationName(qText(texts::kApplicationName));
    QGuiApplication::setApplicationVersion(qText(texts::kVersion));
    QGuiApplication::setDesktopFileName(qText(texts::kApplicationId));
}
