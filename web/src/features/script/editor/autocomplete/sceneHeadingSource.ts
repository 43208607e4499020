// Completions in a scene heading: times of day after " - ", locations already used after a
// prefix, and the prefixes themselves at the start.
import type { Node as PMNode } from "@tiptap/pm/model";
import type { EditorState } from "@tiptap/pm/state";

import { SCENE_HEADING_PREFIX_RE, SCENE_HEADING_PREFIXES, splitSceneNumber } from "../../model/sceneHeading";
import { lettersOf } from "./characterSource";
import type { ComputedMenu } from "./suggestion";

export const TIMES_OF_DAY = [
  "DAY",
  "NIGHT",
  "DAWN",
  "DUSK",
  "CONTINUOUS",
  "LATER",
  "MOMENTS LATER",
  "SAME",
  "MORNING",
  "AFTERNOON",
  "EVENING",
  "MAGIC HOUR",
] as const;

const PREFIX_HINTS: Readonly<Record<(typeof SCENE_HEADING_PREFIXES)[number], string>> = {
  "INT.": "interior",
  "EXT.": "exterior",
  "INT./EXT.": "interior / exterior",
  "I/E.": "interior / exterior (short)",
  "EST.": "establishing shot",
};

const MAX_LOCATIONS = 8;
const SEPARATOR = " - ";

function locationOf(heading: string): string {
  const { text } = splitSceneNumber(heading);
  const rest = text.replace(SCENE_HEADING_PREFIX_RE, "");
  const cut = rest.lastIndexOf(SEPARATOR);
  return (cut >= 0 ? rest.slice(0, cut) : rest).trim().toUpperCase();
}

export function knownLocations(doc: PMNode): string[] {
  const locations = new Set<string>();
  doc.descendants((node) => {
    if (node.type.name === "sceneHeading" && node.textContent.trim() !== "") {
      const location = locationOf(node.textContent);
      if (location) locations.add(location);
    }
    return !node.isTextblock;
  });
  return [...locations].sort();
}

export function sceneHeadingMenu(state: EditorState, _pos: number, block: PMNode): ComputedMenu | null {
  const blockStart = state.selection.$from.start();
  const text = block.textContent;
  const end = blockStart + block.content.size;
  const separator = text.lastIndexOf(SEPARATOR);
  if (separator >= 0) {
    const typed = text
      .slice(separator + SEPARATOR.length)
      .trim()
      .toLowerCase();
    const times = TIMES_OF_DAY.filter((time) => time.toLowerCase().startsWith(typed) && time.toLowerCase() !== typed);
    return { suggestions: times.map((time) => ({ insert: time })), from: blockStart + separator + SEPARATOR.length, to: end };
  }
  const prefix = SCENE_HEADING_PREFIX_RE.exec(text);
  if (prefix) {
    const typed = text.slice(prefix[0].length).trim().toUpperCase();
    if (!typed) return null;
    const locations = knownLocations(state.doc)
      .filter((location) => location.startsWith(typed) && location !== typed)
      .slice(0, MAX_LOCATIONS);
    return { suggestions: locations.map((location) => ({ insert: location })), from: blockStart + prefix[0].length, to: end };
  }
  const typed = lettersOf(text.trim());
  if (!typed) return null;
  const prefixes = SCENE_HEADING_PREFIXES.filter((p) => lettersOf(p).startsWith(typed) && lettersOf(p) !== typed);
  return {
    suggestions: prefixes.map((p) => ({ insert: `${p} `, label: p, hint: PREFIX_HINTS[p] })),
    from: blockStart,
    to: end,
  };
}
