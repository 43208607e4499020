// Which element follows which: the writer's Enter, Tab, Shift+Tab and Backspace moves, one row per
// element type, and the cycle that Tab and Shift+Tab walk through in an empty block.
import type { TextElementType } from "../../model/screenplayDocument";

/** The element types the writer's keys move between: every text element of the screenplay. */
export type KeyedType = TextElementType;

export interface ElementMoves {
  enter: KeyedType;
  /** null: the key is swallowed and nothing happens. */
  enterOnEmpty: KeyedType | null;
  tab: KeyedType;
  shiftTab: KeyedType;
  /** null: the toolkit's own Backspace runs (joining with the previous block). */
  backspaceAtStart: KeyedType | null;
}

function moves(
  enter: KeyedType,
  enterOnEmpty: KeyedType | null,
  tab: KeyedType,
  shiftTab: KeyedType,
  backspaceAtStart: KeyedType | null,
): ElementMoves {
  return { enter, enterOnEmpty, tab, shiftTab, backspaceAtStart };
}

export const ELEMENT_MOVES: Readonly<Record<KeyedType, ElementMoves>> = {
  sceneHeading: moves("action", "action", "action", "shot", null),
  action: moves("action", "character", "character", "sceneHeading", null),
  character: moves("dialogue", "action", "parenthetical", "action", "action"),
  dialogue: moves("dialogue", "character", "transition", "parenthetical", "action"),
  parenthetical: moves("dialogue", "dialogue", "dialogue", "character", "dialogue"),
  transition: moves("sceneHeading", "sceneHeading", "shot", "dialogue", "action"),
  shot: moves("action", "action", "sceneHeading", "transition", "action"),
  centered: moves("action", "action", "action", "action", "action"),
  section: moves("action", null, "action", "action", "action"),
  synopsis: moves("action", "action", "action", "action", "action"),
  note: moves("action", "action", "action", "action", "action"),
};

export function isKeyedType(type: string): type is KeyedType {
  return Object.hasOwn(ELEMENT_MOVES, type);
}

export const ELEMENT_CYCLE = ["sceneHeading", "action", "character", "parenthetical", "dialogue", "transition", "shot"] as const;

// A type outside the cycle goes to a scene heading in both directions.
export function cycleStep(type: string, step: 1 | -1): string {
  const index = (ELEMENT_CYCLE as readonly string[]).indexOf(type);
  if (index < 0) return "sceneHeading";
  return ELEMENT_CYCLE[(index + step + ELEMENT_CYCLE.length) % ELEMENT_CYCLE.length] ?? "sceneHeading";
}

// Alt+1 to Alt+7.
export const ALT_DIGIT_TYPES = ["sceneHeading", "action", "character", "dialogue", "parenthetical", "transition", "shot"] as const;
