// The open comments per block of the editor's page, for its comment markers.
import { useMemo } from "react";

import { topLevelTexts } from "../../model/elementIndex";
import type { ScreenplayDocument } from "../../model/screenplayDocument";
import { openCountsByBlock } from "../model/comments";
import { useScriptCommentsSnapshot } from "./useScriptCommentsSnapshot";

export function useCommentMarkerCounts(scriptId: string | null, document: ScreenplayDocument | null): ReadonlyMap<number, number> {
  const comments = useScriptCommentsSnapshot(scriptId);
  return useMemo(() => (document ? openCountsByBlock(comments, topLevelTexts(document)) : new Map()), [comments, document]);
}
