#pragma once

#include "TeachingWindow.h"

// The teaching window of the son's daughter.
class TOglunKiziF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TOglunKiziF(QWidget *parent = nullptr);
};
