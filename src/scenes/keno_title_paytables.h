#pragma once

class KenoPaytable;

namespace scenes {

// The tables of the titles whose bonus or multiplier leaves every built-in table above 100% or
// below 90% at some spot count the title offers. Each keeps the rows of the built-in table the
// title paid from before (its key), with the pays of a row scaled until the row returns close
// to 95% with the title's own feature; rows already in that band stay as they were.

// KenoTable10's rows under the next-game multipliers, for 2 to 8 spots.
const KenoPaytable& VarnelKenoPaytable();
// KenoTable09's rows under twelve free rounds at 3, 4 or 5 times the pays, for 3 to 10 spots.
const KenoPaytable& FourCardAmbrelKenoPaytable();
// KenoTable02's rows under the multiplier ball, for 2 to 10 spots.
const KenoPaytable& GlintmarkKenoPaytable();
// KenoTable10's rows under the extra ball of about one game in ten, for 2 to 10 spots.
const KenoPaytable& OndrithKenoPaytable();

}  // namespace scenes
