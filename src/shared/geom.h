#pragma once
// All of the plan geometry.
#include "shared/geom_arc.h"
#include "shared/geom_construct.h"
#include "shared/geom_intersect.h"
#include "shared/geom_length.h"
#include "shared/geom_nearest.h"
#include "shared/geom_point.h"
#include "shared/geom_polygon.h"
#include "shared/geom_round.h"
#include "shared/geom_sort.h"
