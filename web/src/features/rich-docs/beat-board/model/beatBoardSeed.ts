// What a board opens with when its stored content is missing or unreadable: one empty beat. The
// beat's id and colour follow from the document id, so every client that opens the board for the
// first time writes the same beat and concurrent first opens merge into one.
import { identityHashIndex } from "@/lib/util/identityHash";

import { BEAT_COLOR_PRESETS } from "./beatBoardColors";
import type { BeatBoardContent } from "./beatBoardContent";

export function seedBeatBoardContent(documentId: string): BeatBoardContent {
  const preset = BEAT_COLOR_PRESETS[identityHashIndex(documentId, BEAT_COLOR_PRESETS.length)] ?? BEAT_COLOR_PRESETS[0]!;
  return { beats: [{ id: `seed-${documentId}`, title: "", description: "", color: preset.token }], customBeatColors: [] };
}

/** The content to hydrate from: stored content with a beat list as it is, anything else the seed. */
export function boardContentOrSeed(content: unknown, documentId: string): unknown {
  const usable = typeof content === "object" && content !== null && Array.isArray((content as { beats?: unknown }).beats);
  return usable ? content : seedBeatBoardContent(documentId);
}
