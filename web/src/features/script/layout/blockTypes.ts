// The engine's block type of a rendered element, from its class.
import type { LayoutBlockType } from "../model/pagination/measuredBlock";

const CLASS_TYPES: [string, LayoutBlockType][] = [
  ["scene-heading", "sceneHeading"],
  ["action", "action"],
  ["character", "character"],
  ["dialogue", "dialogue"],
  ["parenthetical", "parenthetical"],
  ["transition", "transition"],
  ["centered", "centered"],
  ["shot", "shot"],
  ["script-note", "note"],
  ["section", "section"],
  ["synopsis", "synopsis"],
  ["page-break", "pageBreak"],
  ["dual-dialogue", "dualDialogue"],
];

// The class that marks a block carrying a page-break band (its extra space is not the script's).
export const PAGE_BREAK_BAND_CLASS = "screenplay-page-break-spacer";

export function blockTypeOf(element: Element): LayoutBlockType {
  return CLASS_TYPES.find(([name]) => element.classList.contains(name))?.[1] ?? "action";
}

export function carriesBand(element: Element): boolean {
  return element.classList.contains(PAGE_BREAK_BAND_CLASS);
}
