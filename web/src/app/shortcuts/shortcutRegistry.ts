// Every keyboard shortcut of the signed-in application, in matching and listing order: the frame's
// own, then each feature's from its manifest.
import { FRAME_SHORTCUTS } from "@/lib/shortcuts/frameShortcuts";
import { firstEntryIn, type ShortcutEntry } from "@/lib/shortcuts/shortcutEntry";
import { FEATURES } from "../features";

export const shortcutRegistry: readonly ShortcutEntry[] = [...FRAME_SHORTCUTS, ...FEATURES.flatMap((feature) => feature.shortcuts ?? [])];

export function firstEntryFor(action: string): ShortcutEntry | undefined {
  return firstEntryIn(shortcutRegistry, action);
}
