// When the editor of a call sheet with an active link is left, and the draft no longer matches
// what the link shows, one toast (per sheet) offers to update the link.
import { useEffect, useLayoutEffect, useRef } from "react";
import { toast } from "sonner";

import type { TimeFormat } from "@/lib/time/timeFormat";

import { publishCallsheetVersion } from "../data/callsheetWrites";
import { snapshotDiffers } from "../model/canonicalJson";
import type { CallsheetVersion } from "../model/callsheetRecord";
import type { CallsheetLayout } from "../model/layout";
import type { CallsheetLiveData } from "../model/liveData";
import type { CallsheetShareLink } from "../model/shareLinks";
import { buildCallsheetSnapshot, type CallsheetSnapshot } from "../model/snapshot";

const MIN_SHOWN_MS = 1000;

export interface PromptSource {
  callsheetId: string;
  liveData: CallsheetLiveData | null;
  layout: CallsheetLayout | null;
  timeFormat: TimeFormat;
  shares: readonly CallsheetShareLink[];
  latestVersion: CallsheetVersion | null;
}

export const unpublishedToastId = (callsheetId: string) => `callsheet-unpushed-${callsheetId}`;

/** The snapshot to offer for publishing when leaving, or null when no prompt is due. */
export function snapshotToOffer(source: PromptSource, leftId: string, shownMs: number): CallsheetSnapshot | null {
  const { callsheetId, liveData, layout, shares, latestVersion } = source;
  if (shownMs < MIN_SHOWN_MS || callsheetId !== leftId || !liveData || !layout) return null;
  if (liveData.callsheet.id !== leftId || !shares.some((link) => link.callsheet_id === leftId && link.is_active)) return null;
  const snapshot = buildCallsheetSnapshot(liveData, layout, source.timeFormat);
  const published = latestVersion?.callsheet_id === leftId ? latestVersion.snapshot : null;
  return snapshotDiffers(snapshot, published) ? snapshot : null;
}

function offerUpdate(callsheetId: string, snapshot: CallsheetSnapshot) {
  toast("Callsheet has unpublished changes", {
    id: unpublishedToastId(callsheetId),
    description: "The shared link still shows the last published version.",
    duration: Infinity,
    closeButton: true,
    action: {
      label: "Update share link",
      onClick: () => {
        publishCallsheetVersion(callsheetId, snapshot).then(
          () => toast.success("Callsheet share link updated"),
          (error: unknown) => toast.error(error instanceof Error && error.message ? error.message : "Could not update the link"),
        );
      },
    },
  });
}

export function useUnpublishedChangesPrompt(source: PromptSource): void {
  const latest = useRef(source);
  // Updated before any cleanup of the effect below runs, so a switch to another sheet is seen.
  useLayoutEffect(() => {
    latest.current = source;
  });
  const { callsheetId } = source;
  useEffect(() => {
    const shownAt = Date.now();
    return () => {
      const snapshot = snapshotToOffer(latest.current, callsheetId, Date.now() - shownAt);
      if (snapshot) offerUpdate(callsheetId, snapshot);
    };
  }, [callsheetId]);
}
