# Test sources that the unity build (FRAMEQS_UNITY) compiles alone, relative to the
# project folder: a name of their own (a function, type or constant) is also one of another
# source of their group, or names a function that such a source calls. A clash of types or
# constants fails the compile; tools/unity_names.py lists the functions that would meet, and
# tools/unity_relocs.py finds any call that a unity file resolves otherwise (a header of
# another source bringing a closer overload, say).
set(frameqs_unity_apart
  tests/calc/colcalc/test_colcalc_bars.cpp
  tests/calc/colcalc/test_colcalc_hoops.cpp
  tests/calc/colcalc/test_colcalc_wall.cpp
  tests/calc/kisocalc/test_foundation_wall.cpp
  tests/calc/kisocalc/test_kiso_calculation.cpp
  tests/calc/kisocalc/test_kiso_sheet.cpp
  tests/lists/beam/test_bem_figures.cpp
  tests/lists/beam/test_bem_list_entry.cpp
  tests/lists/column/test_clm_wall_corners.cpp
  tests/lists/footing/test_dks_figures.cpp
  tests/lists/strip/test_cft_figures.cpp
  tests/plan/area/model/test_area_edge_pick.cpp
  tests/plan/beam/model/test_beam_copy.cpp
  tests/plan/beam/test_beam_drawn_window.cpp
  tests/plan/foundation/model/test_kiso_mats.cpp
  tests/plan/foundation/model/test_kiso_names.cpp
  tests/plan/foundation/test_kiso_window.cpp
  tests/plan/foundation/test_kiso_window_edit.cpp
  tests/plan/grid/test_kjs_window.cpp
  tests/plan/wall/model/test_clmkan.cpp
  tests/plan/wall/model/test_wall_builder.cpp
  tests/shared/model/beamlist/test_bem_entry_items.cpp
  tests/shared/model/beamlist/test_bem_gather.cpp
  tests/shared/model/calcgeom/test_area_formula.cpp
  tests/shared/model/elements/test_face_search.cpp
  tests/shared/model/elements/test_footing_pieces.cpp
  tests/shared/model/elements/test_joint_codes.cpp
  tests/shared/model/regions/test_earth_geom.cpp
  tests/shared/model/regions/test_region_trace.cpp
  tests/shared/model/sheets/test_sheet_print_pages.cpp
  tests/shared/model/test_area_files.cpp
  tests/shared/model/test_geom_polygon.cpp
  tests/shared/model/test_job_sheets.cpp
  tests/shared/ui/elements/test_footing_pad_draw.cpp
  tests/shared/ui/nav/test_floor_steps.cpp
  tests/sheets/model/test_open_sheet.cpp
  tests/sheets/model/test_sheet_entry.cpp
  tests/sheets/test_editor_logic.cpp
  tests/start/test_start_leftovers.cpp
  tests/start/test_start_list_logic.cpp
  tests/start/test_start_name_entry.cpp
  tests/start/test_syoki_frm.cpp
  tests/tally/test_tally_print.cpp
)
