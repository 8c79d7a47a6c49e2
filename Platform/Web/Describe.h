#pragma once

#include "Engine/Stage.h"

/// One widget as JSON, for `Page/renderer.js`. Its shown children appear as pairs of id and revision, so the
/// renderer asks only about those that changed and are in view.
std::string describe(engine::Stage& stage, const engine::Widget& widget);
