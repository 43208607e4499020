// Publishing from the editor: writes already on their way land first (for at most three
// seconds), then the sheet is frozen from the editor's newest data and its own copy of the layout,
// so a layout change still waiting for its save is published too.
import type { QueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import type { TimeFormat } from "@/lib/time/timeFormat";

import type { PublishInput } from "../data/useCallsheetVersions";
import type { CallsheetVersion } from "../model/callsheetRecord";
import type { CallsheetLayout } from "../model/layout";
import type { CallsheetLiveData } from "../model/liveData";
import { buildCallsheetSnapshot } from "../model/snapshot";

export const STILL_LOADING_TO_PUBLISH = "Callsheet is still loading";
const WRITE_WAIT_MS = 3000;
const WRITE_POLL_MS = 30;

export interface EditorPublishSource {
  callsheetId: string;
  liveData: CallsheetLiveData | null;
  layout: CallsheetLayout | null;
  timeFormat: TimeFormat;
}

/** Resolves once no mutation is running, or after the wait's limit. */
export async function waitForRunningWrites(client: QueryClient, limitMs = WRITE_WAIT_MS): Promise<void> {
  const deadline = Date.now() + limitMs;
  while (client.isMutating() > 0 && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, WRITE_POLL_MS));
  }
}

/** False when the editor has nothing to publish yet; rejects when the publish fails. */
export async function publishFromEditor(
  client: QueryClient,
  readSource: () => EditorPublishSource,
  publish: (input: PublishInput) => Promise<CallsheetVersion | null>,
): Promise<boolean> {
  await waitForRunningWrites(client);
  const { callsheetId, liveData, layout, timeFormat } = readSource();
  if (!liveData || !layout) {
    toast.error(STILL_LOADING_TO_PUBLISH);
    return false;
  }
  await publish({ callsheetId, snapshot: buildCallsheetSnapshot(liveData, layout, timeFormat) });
  return true;
}
