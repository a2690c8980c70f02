#pragma once
// All of the plan geometry.
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_nearest.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_round.h"
#include "shared/model/geom/geom_sort.h"
#include "shared/model/geom/member_piece.h"
#include "shared/model/geom/plan_point.h"
