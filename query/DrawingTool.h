#pragma once

namespace query {

// Drawing needs QtGui and its platform, which every other command does without, so a run
// that draws is carried on by the drawing tool (marquetrix-query-draw, installed beside the
// picture reader): this process becomes it, with the same arguments. Returns only when it
// cannot, having said why; the status is then that of unusable circumstances.
int BecomeDrawingTool(char* argv[]);

} // namespace query
