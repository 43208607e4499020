// What a tile of the slide list says about its slide.
import { isDefaultSlideName } from "./slideFrames";

/** The name shown beside the number: a custom, non-blank one; default names show the number only. */
export const customSlideName = (name: string): string | null => (isDefaultSlideName(name) || !name.trim() ? null : name);

export function tileLabel(position: number, name: string): string {
  const custom = customSlideName(name);
  return custom ? `Slide ${position}: ${custom}` : `Slide ${position}`;
}

export function tileTitle(label: string, draggable: boolean): string {
  return `${label}: double-click to navigate${draggable ? ", drag or Alt+Arrow to reorder" : ""}`;
}
