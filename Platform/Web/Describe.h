#pragma once

#include "Engine/Stage.h"

/// One widget as JSON, for `Page/renderer.js`. Its shown children appear as pairs of id and revision, so the
/// renderer asks only about those that changed and are in view. A list gives only how many rows it has.
std::string describe(engine::Stage& stage, const engine::Widget& widget);

/// The list's rows from `from` up to `to` as pairs of id and revision, each made now if it wasn't yet.
std::string describeRows(engine::Stage& stage, engine::List& list, size_t from, size_t to);
