// The board's beats and palette as the screen shows them, re-read when beats are added, removed,
// moved or recoloured. Typing changes only shared texts, which the bound fields show themselves,
// so it does not re-render the list.
import { useEffect, useState } from "react";
import * as Y from "yjs";

import { beatsOf, paletteOf, readBeatBoardContent } from "../model/beatBoardDoc";
import type { BeatBoardContent } from "../model/beatBoardContent";

const EMPTY: BeatBoardContent = { beats: [], customBeatColors: [] };

export function useBoardBeats(doc: Y.Doc | null): BeatBoardContent {
  const [content, setContent] = useState<BeatBoardContent>(() => (doc ? readBeatBoardContent(doc) : EMPTY));

  useEffect(() => {
    if (!doc) {
      setContent(EMPTY);
      return;
    }
    setContent(readBeatBoardContent(doc));
    const onBeats = (events: Y.YEvent<Y.AbstractType<unknown>>[]) => {
      if (events.every((event) => event.target instanceof Y.Text)) return;
      setContent(readBeatBoardContent(doc));
    };
    const onPalette = () => setContent(readBeatBoardContent(doc));
    beatsOf(doc).observeDeep(onBeats);
    paletteOf(doc).observe(onPalette);
    return () => {
      beatsOf(doc).unobserveDeep(onBeats);
      paletteOf(doc).unobserve(onPalette);
    };
  }, [doc]);

  return content;
}
