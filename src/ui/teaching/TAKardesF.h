#pragma once

#include "TeachingWindow.h"

// The teaching window of the uterine brothers and sisters.
class TAKardesF : public TeachingWindow
{
    Q_OBJECT
public:
    explicit TAKardesF(QWidget *parent = nullptr);
};
