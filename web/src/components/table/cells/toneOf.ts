import type { Tone } from "../../primitives/tonePalette";

/** The map's own entry for a value (never one inherited from Object), else the fallback. */
export function toneOf(map: Readonly<Record<string, Tone>> | undefined, value: string, fallback: Tone): Tone {
  return map && Object.hasOwn(map, value) ? map[value]! : fallback;
}
